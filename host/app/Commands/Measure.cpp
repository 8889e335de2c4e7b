#include "app/Commands/Measure.h"

#include "QzFrameworks/Persistence/SideFile.h"
#include "QzUtils/FileStreams.h"
#include "QzUtils/Files.h"
#include "QzUtils/Ini.h"
#include "app/Application.h"
#include "app/Configuration/ConfigurationFile.h"
#include "app/Configuration/EventFilterBlock.h"
#include "app/Error.h"
#include "app/Measurement/LogFile.h"
#include "app/Measurement/Measurement.h"
#include "app/Measurement/MonitorTables.h"
#include "app/Measurement/SimulatedBus.h"
#include "app/Measurement/TraceWindow.h"
#include "app/Setup/Setup.h"
#include "app/Terminal.h"

#include <cerrno>

namespace
{
TSetup LoadSetup(const TAnalysisOptions& options, VTerminal& terminal)
{
    TSetup setup = options.mSetupFile.empty() ? GetExampleSetup() : LoadSetupFile(options.mSetupFile);
    for (const std::string& warning : setup.mWarnings)
        terminal.Warn(warning);
    return setup;
}

void Analyse(VMeasurement& measurement, IRecordSource& source, const TAnalysisOptions& options, VTerminal& terminal)
{
    if (!options.mbQuiet)
        measurement.Append(std::make_unique<VTraceWindow>(terminal, options.mbSignals));
    measurement.Start();
    measurement.Play(source);
    measurement.Stop();
    PrintMonitorTables(measurement.GetMonitors(), terminal);
}

/// A configuration in file version 5.1 is saved with a side file beside it.
std::string SideFileOfSave(const TMeasureOptions& options)
{
    if (options.mSaveFile.empty() || options.mFileVersion != CreateVersion(5, 1))
        return {};
    return SideFileOf(NPathUtils::VPath(options.mSaveFile)).GetString();
}
} // namespace

ExitCode RunMeasure(const TMeasureOptions& options, VTerminal& terminal)
{
    if (AreOneFile(options.mLogFile, options.mSaveFile))
        throw VFileError(options.mSaveFile, "the outputs of --log and --save are one file");
    if (AreOneFile(options.mLogFile, SideFileOfSave(options)))
        throw VFileError(options.mLogFile, "the output of --log and the side file of --save are one file");

    VApplication application;
    const TSetup setup = LoadSetup(options, terminal);
    ApplySetup(application, setup);
    if (!options.mLoadFile.empty())
    {
        LoadConfiguration(application, options.mLoadFile);
        if (setup.mFilter && !application.GetFilter())
            application.SetFilter(CreateFilter(*setup.mFilter));
    }

    // Before the measurement, so that a name which cannot be used fails at once.
    CheckOutputFile(options.mLogFile);
    CheckOutputFile(options.mSaveFile);
    CheckOutputFile(SideFileOfSave(options));
    // Saving also writes the main ini file, where the ini files lie in a folder.
    if (!options.mSaveFile.empty() && !VIniFileUtil::Instance().GetIniFolder().IsEmpty())
        CheckOutputFile(gRelamoIniPath.GetString());

    std::optional<VLogFile> log;
    if (!options.mLogFile.empty())
        log.emplace(options.mLogFile);

    VSimulatedBus bus(options.mCycleCount);
    VMeasurement measurement(application, VMeasurement::kOnline, log ? std::make_unique<VLoggingNode>(*log) : nullptr);
    Analyse(measurement, bus, options, terminal);

    if (const auto& buffers = application.GetRealTimePart().mTransmitBuffers)
    {
        terminal.PrintLine({});
        terminal.PrintLine("Transmit buffers handed to the real-time part: " + std::to_string(buffers->size()));
    }

    // When one of the outputs cannot be written, no file is replaced. The configuration brings its side file and the
    // ini files that saving writes.
    terminal.Flush();
    VReplacementGroup outputs;
    if (log)
        log->Finish(outputs);
    if (!options.mSaveFile.empty())
        SaveConfiguration(application, options.mSaveFile, options.mFileVersion);
    if (!outputs.Commit())
        throw VFileError::CannotWrite(outputs.GetFailedFile().GetString(), errno);
    return kExitSuccess;
}

ExitCode RunReplay(const TReplayOptions& options, VTerminal& terminal)
{
    norvex_streams::vbasic_ifstream stream(options.mLogFile);
    if (!stream)
        throw VFileError::CannotRead(options.mLogFile, errno);

    VApplication application;
    ApplySetup(application, LoadSetup(options, terminal));

    VLogReader log(stream, options.mLogFile);
    VMeasurement measurement(application, VMeasurement::kOffline);
    Analyse(measurement, log, options, terminal);
    return kExitSuccess;
}
