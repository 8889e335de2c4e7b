/*
 * Holds what the fuzz targets share: one application, one set-up and one scratch folder per
 * process, each made at first use and kept for later inputs. Measure builds a new measurement on
 * that application for each call, so state held by the application carries over from one input to
 * the next.
 */
#include "support/FuzzHost.h"

#include "QzUtils/Assert.h"
#include "QzUtils/Ini.h"
#include "QzUtils/Path.h"
#include "app/Error.h"
#include "app/Measurement/MonitorTables.h"
#include "app/Terminal.h"
#include "support/EventProbe.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace
{
class VScratchFolder
{
public:
    VScratchFolder()
    {
        if (!mkdtemp(mPath.data()))
            throw VFileError::CannotWrite(mPath, errno);
    }
    ~VScratchFolder() { std::filesystem::remove_all(mPath); }

    std::string FileOf(std::string_view name) const { return (NPathUtils::VPath(mPath) / name).GetString(); }

private:
    // Only a pattern until the constructor runs: mkdtemp replaces the six X in place, and from
    // then on this is the path of a real folder.
    std::string mPath = std::filesystem::temp_directory_path() / "flexray-fuzz-XXXXXX";
};
} // namespace

VApplication& FuzzApplication()
{
    // Never destroyed: at the end of the process it would outlive the statics that the module has made since.
    static VApplication* const sApplication = []
    {
        // The handler and the two settings come before the application is made, so that they are
        // already in place when its constructor starts the module.
        SetAssertionHandler([](const std::string&, const std::string&) {});
        VWritePrivateProfileStringA("FlexRay", "RawDataDumpOption", "2", gRelamoIniPath);
        VWritePrivateProfileStringA("Busstatistic", "UpdatePredefinedStatisticSystemVariables", "1", gRelamoIniPath);
        auto* application = new VApplication;
        ApplySetup(*application, FuzzSetup());
        return application;
    }();
    return *sApplication;
}

const TSetup& FuzzSetup()
{
    static const TSetup sSetup = []
    {
        TSetup setup = LoadSetupFile(FLEXRAY_FUZZ_SETUP);
        // The example's network goes behind those from the file, so the file decides which
        // networks come first.
        setup.mNetworks.push_back(GetExampleSetup().mNetworks.front());
        return setup;
    }();
    return sSetup;
}

std::string ScratchFile(std::string_view name)
{
    static const VScratchFolder sFolder;
    return sFolder.FileOf(name);
}

std::string WriteScratchFile(std::string_view name, std::string_view content)
{
    std::string file = ScratchFile(name);
    WriteOutputFile(file, content);
    return file;
}

void Measure(VMeasurement::Mode mode, IRecordSource& source)
{
    std::ostringstream screen;
    VTerminal terminal(screen);
    VMeasurement measurement(FuzzApplication(), mode);
    // The probe must be in the chain before the measurement starts. The tables are printed after
    // the stop, into a stream that nobody reads.
    measurement.Append(std::make_unique<VEventProbe>());
    measurement.Start();
    measurement.Play(source);
    measurement.Stop();
    PrintMonitorTables(measurement.GetMonitors(), terminal);
}
