/*
 * Loads the host program as a shared library, runs whole measurements through its C entry points,
 * unloads it, and then stirs the registries that stay behind in the test process. A pointer left
 * in one of them would lead into unmapped code, which is how a forgotten deregistration shows. In
 * between, traces are compared as text across measuring, replaying, and saving and loading
 * configurations. One test makes the whole round, once per kind of cache, and loads the library a
 * second time to see that it starts afresh.
 */
#include "LoadableHost.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"
#include "QzFrameworks/Lifecycle/GlobalOptionChanged.h"
#include "QzFrameworks/Lifecycle/MeasurementEvents.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzFrameworks/Modules/WindowsCallbacks.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "QzFrameworks/Timers/ThreadEnvironment.h"
#include "QzUtils/Assert.h"
#include "QzUtils/Files.h"
#include "QzUtils/Singletons.h"
#include "Windows/ExtensionModule.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

// The name serves as the symbol to look up and, inside decltype, as its type. The operand is not
// evaluated, so the test needs no link to the function. The lookup works by plain name because the
// functions are declared extern C.
#define FIND(function) reinterpret_cast<decltype(&function)>(dlsym(mLibrary, #function))

using testing::HasSubstr;
using testing::Not;

namespace
{
// Load expects all 16 of these and Unload none, so a new class needs an entry here and a higher
// number there.
constexpr const char* kPersistentClasses[] = {
    "VConfigFlexRayFrame",       "VConfigFlexRayPDU",          "VConfigFlexRayMessageEx", "VConfigFlexRayMessageRange",
    "VConfigFlexRayNode",        "VConfigFlexRayStatus",       "VConfigFlexRayError",     "VConfigFlexRayStartCycle",
    "VConfigFlexRayFrameError",  "VConfigFlexRayServiceType",  "VFlexRaySendBufferCfg",   "VFlexRaySendBufferSet",
    "VFlexRaySendBufferManager", "VFlexRaySendBufferStreamer", "VFlexRayIGConfig",        "VFlexRayPduPanelConfig",
};

size_t CountRegisteredClasses()
{
    // Find serves as the predicate: a class counts when the lookup yields something.
    return std::ranges::count_if(kPersistentClasses, VPersistency::VRegisterPersistentClass::Find);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Replaces the first occurrence. If the text is not there, find returns npos and replace
    // throws std::out_of_range, so a changed example stops the test instead of being used
    // unaltered.
    return text.replace(text.find(from), from.size(), to);
}

/// The parameter says whether the generic cache is in use.
class LifeTest : public testing::TestWithParam<bool>
{
protected:
    LifeTest()
    {
        std::filesystem::create_directory(mFolder);
        // An assertion in the library thus fails the test without ending the run.
        SetAssertionHandler([](const std::string&, const std::string& report) { ADD_FAILURE() << report; });
    }
    ~LifeTest() override { std::filesystem::remove_all(mFolder); }

    void Load()
    {
        const NPathUtils::VPath file = VBasedFileManager::GetInstance().GetApplicationDir() / "libloadable_host.so";
        // RTLD_NOW resolves the symbols at once, so a missing one fails here and not in the middle
        // of a measurement.
        mLibrary = dlopen(file.GetString().c_str(), RTLD_NOW);
        ASSERT_NE(mLibrary, nullptr) << dlerror();
        EXPECT_EQ(CDynLinkLibrary::GetCount(), 1);
        EXPECT_EQ(CountRegisteredClasses(), 16u);
        // Needed after every load, because the setting lives in the library and goes with it.
        if (GetParam())
            FIND(UseGenericCache)();
    }

    void Unload()
    {
        // A successful dlclose just gives up a reference. The next line proves the unloading: with
        // RTLD_NOLOAD, dlopen returns a handle only if the library is still resident.
        ASSERT_EQ(dlclose(mLibrary), 0);
        ASSERT_EQ(dlopen("libflexray.so", RTLD_NOW | RTLD_NOLOAD), nullptr) << "the module is still loaded";
        EXPECT_EQ(CDynLinkLibrary::GetCount(), 0);
        EXPECT_EQ(CountRegisteredClasses(), 0u);
        EXPECT_EQ(QzModules::GetFlexRayCallbacks(), nullptr);
        EXPECT_EQ(QzModules::GetWindowsCallbacks().GetHighlightingSystems().Find(HighlightingSystemType::kFlexRay),
                  nullptr);

        // Whatever the module has left in a registry of the host crashes here.
        NotifyConfigurationOpened(true);
        NotifyGlobalOptionChanged();
        gDBLibManager.Unload();
        QzModules::GetControlCallbacks().GetFlexRayControl().NotifyChipCfgChange();
        NotifyMeasurementInit();
        // Lets every timer that is still set run out, whatever its time.
        VThreadEnvironment::Current().GetTimeMgr().AdvanceTo(INT64_MAX);
        NotifyMeasurementDiscarded();
        NotifyConfigurationClosed();
        // Comes last, because the notifications above still use the host's singletons.
        NSingletons::DestroySingletons();
    }

    /// The trace and the monitors' tables.
    std::string Run(const std::vector<std::string>& arguments)
    {
        std::ostringstream out;
        std::ostringstream errors;
        // An assertion handler does not see a failed command, so the exit code and the error text
        // are checked for every run.
        EXPECT_EQ(FIND(RunHostProgram)(arguments, out, errors), 0);
        EXPECT_EQ(errors.str(), "");
        // Cuts off what precedes the trace, which lets a measurement and a replay be compared.
        // Without the heading, find gives npos; the minimum makes that the length of the text, and
        // the result is empty where substr would otherwise throw.
        const std::string analysis = out.str().substr(std::min(out.str().find("Time [s]"), out.str().size()));
        return analysis.substr(0, analysis.find("\nTransmit buffers"));
    }

    std::string File(const std::string& name) const { return mFolder + name; }
    std::string Write(const std::string& name, const std::string& content) const
    {
        EXPECT_TRUE(ReplaceFile(File(name), content));
        return File(name);
    }

    // The process id keeps test processes that run at the same time out of each other's files.
    const std::string mFolder = testing::TempDir() + "flexray-life-" + std::to_string(getpid()) + '/';
    void* mLibrary = nullptr;
};
} // namespace

TEST_P(LifeTest, FromLoadToUnload)
{
    const std::string example = ReadWholeFile(EXAMPLE_SETUP).value();
    // The first brace opens the whole document, so the filter becomes its first member. The
    // inserted text ends with a comma for the members that follow.
    const std::string filtered = Write(
        "filtered.json",
        Replaced(
            example, "{",
            R"({"filter": {"mode": "stop", "events": [{"type": "frame", "name": "SteeringStatus"}, {"type": "pdu", "name": "SteeringAngle"}]},)"));
    const std::string changed = Write("changed.json", Replaced(example, R"("id": 2052)", R"("id": 3000)"));
    const std::string cycles = "--cycles=210";

    // A fatal failure inside Load only leaves Load. The macro ends the test too, before a null
    // library is used.
    ASSERT_NO_FATAL_FAILURE(Load());
    // Also writes the log and the configuration that the next two runs must reproduce.
    const std::string online =
        Run({"measure", filtered, cycles, "--log", File("bus.log"), "--save", File("current.cfg")});
    EXPECT_THAT(online, AllOf(HasSubstr("BrakeStatus"), Not(HasSubstr("SteeringStatus")), HasSubstr("XcpMeasurement"),
                              HasSubstr("210 cycles")));
    EXPECT_TRUE(Run({"replay", File("bus.log"), filtered}) == online);
    // No set-up is named here: databases and filter have to come out of the saved configuration.
    EXPECT_TRUE(Run({"measure", cycles, "--load", File("current.cfg")}) == online);

    // The database has given the PDU another id, and the filter follows it.
    std::ostringstream afterChange;
    FIND(MeasureAfterDatabaseChange)(filtered, changed, afterChange);
    EXPECT_THAT(afterChange.str(),
                AllOf(HasSubstr("BrakeStatus"), Not(HasSubstr("SteeringStatus")), Not(HasSubstr("SteeringAngle"))));

    const std::string plain = Run({"measure"});
    const std::string withFilter = Run({"measure", filtered});
    for (const std::string version : {"5.0", "5.1", "5.2", "6.0", "6.1", "7.0", "7.1", "7.2"})
    {
        // Compares text, which is enough while the major versions have one digit; 10.0 would sort
        // before 6.0. Files before 6.0 are written without the filter and must give the plain
        // trace again.
        const bool holdsFilter = version >= "6.0";
        Run({"measure", holdsFilter ? filtered : EXAMPLE_SETUP, "--save", File("old.cfg"), "--file-version", version});
        EXPECT_TRUE(Run({"measure", "--load", File("old.cfg")}) == (holdsFilter ? withFilter : plain)) << version;
    }
    ASSERT_NO_FATAL_FAILURE(Unload());

    ASSERT_NO_FATAL_FAILURE(Load());
    EXPECT_TRUE(Run({"measure"}) == plain);
    // The first round destroyed the singletons after unloading, this one does so while the library
    // is loaded. Unload repeats the call, so it must also work with nothing left.
    NSingletons::DestroySingletons();
    Unload();
}

INSTANTIATE_TEST_SUITE_P(, LifeTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "GenericCache" : "ExtendedCache"; });
