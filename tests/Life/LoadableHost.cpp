/*
 * Gives a test that loads this library entry points into the application: one runs a command line,
 * one measures after an exchange of databases, and one sets the cache's generic mode.
 */
#include "LoadableHost.h"

#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheGeneric.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "app/Application.h"
#include "app/Commands/CommandLine.h"
#include "app/Measurement/Measurement.h"
#include "app/Measurement/SimulatedBus.h"
#include "app/Measurement/TraceWindow.h"
#include "app/Setup/Setup.h"
#include "app/Terminal.h"

int RunHostProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors)
{
    return RunCommandLine(arguments, out, errors);
}

void MeasureAfterDatabaseChange(const std::string& setupFile, const std::string& changedFile, std::ostream& out)
{
    VTerminal terminal(out);
    VApplication application;
    ApplySetup(application, LoadSetupFile(setupFile));
    // Comes after ApplySetup, so that the filter already exists with the old ids and has to follow
    // the exchange.
    gDBLibManager.Load(LoadSetupFile(changedFile).mNetworks);

    VSimulatedBus bus(2);
    VMeasurement measurement(application, VMeasurement::kOnline);
    measurement.Append(std::make_unique<VTraceWindow>(terminal, false));
    measurement.Start();
    measurement.Play(bus);
}

void UseGenericCache()
{
    VFlexRayDbCacheGeneric::RawInstance().SetGeneric(true);
}
