#include "support/HostTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace
{
/// What the outputs of a run ask of the system, as strace shows it.
class OutputCallsTest : public HostTest
{
protected:
    const std::string mScript = ProjectFile("examples/cluster-10mbit.fpi");

    std::optional<TTracedRun> Trace(const Texts& arguments, const std::string& calls)
    {
        std::optional<TTracedRun> traced = TraceProgram(arguments, {"trace=" + calls});
        if (traced)
        {
            EXPECT_EQ(traced->mRun.mExitCode, 0) << traced->mRun.mErrors;
        }
        return traced;
    }
};

/// The host's ini files lie there while it lives.
class VIniFolder
{
public:
    explicit VIniFolder(const std::string& folder) { setenv("FLEXRAY_HOST_INI_DIR", folder.c_str(), 1); }
    ~VIniFolder() { unsetenv("FLEXRAY_HOST_INI_DIR"); }
    VIniFolder(const VIniFolder&) = delete;
    VIniFolder& operator=(const VIniFolder&) = delete;
};

std::string NameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

TEST_F(OutputCallsTest, EveryOutputIsOnTheDiskBeforeItTakesItsName)
{
    fs::create_directory(TempFile("ini"));
    const VIniFolder folder(TempFile("ini"));
    const std::pair<Texts, std::set<std::string>> kCases[] = {
        // Saving also writes the hardware type to the main ini file.
        {{"measure", "--cycles", "5", "--quiet", "--log", TempFile("l.log"), "--save", TempFile("c.cfg"),
          "--file-version", "5.1"},
         {"l.log", "c.cfg", "c_Fr51.ccp", "relamo.ini"}},
        {{"params", mScript, "--fpi", TempFile("o.fpi"), "--chi", TempFile("o.chi")}, {"o.fpi", "o.chi"}},
    };
    for (const auto& [arguments, outputs] : kCases)
    {
        SCOPED_TRACE(arguments.front());
        const std::optional<TTracedRun> traced = Trace(arguments, "fsync,fdatasync,rename,renameat,renameat2");
        if (!traced)
            GTEST_SKIP() << "no process may trace another here";
        std::set<std::string> flushed;
        std::set<std::string> renamed;
        for (const std::string& call : traced->mCalls)
        {
            std::smatch match;
            if (std::regex_match(call, match, std::regex(R"re(f(data)?sync\(\d+<(.*)>\) += 0)re")))
                flushed.insert(NameOf(match[2]));
            else if (std::regex_match(call, match,
                                      std::regex(R"re(rename\w*\([^"]*"([^"]*)"[^"]*"([^"]*)".*\) += 0)re")))
            {
                EXPECT_TRUE(flushed.contains(NameOf(match[1]))) << "renamed before it was flushed: " << call;
                renamed.insert(NameOf(match[2]));
            }
        }
        EXPECT_EQ(renamed, outputs);
    }
}

TEST_F(OutputCallsTest, ASignalDuringASaveOfManyChannelsLeavesNoNewVersion)
{
    // Saving writes the main ini file once for each of 32 channels; each new version of it takes the place of the one
    // before in the group, and all take their names at the end. The signal comes when the 20th new version is given its
    // rights. (Many versions alive at once are the test of the removal itself.)
    std::string channels;
    for (int channel = 1; channel <= 32; ++channel)
        channels += channel == 1 ? "{}" : ", {}";
    const std::string setup = WriteTempFile("channels.json", R"({"channels": [)" + channels + "]}");
    fs::create_directory(TempFile("ini"));
    const VIniFolder folder(TempFile("ini"));
    const std::optional<TTracedRun> traced =
        TraceProgram({"measure", setup, "--cycles", "0", "--quiet", "--save", TempFile("c.cfg")},
                     {"trace=fchmod", "inject=fchmod:signal=SIGTERM:when=20"});
    if (!traced)
        GTEST_SKIP() << "no process may trace another here";
    EXPECT_EQ(traced->mRun.mSignal, SIGTERM);
    EXPECT_EQ(traced->mCalls.size(), 20u);
    for (const std::string& place : {TempFile(""), TempFile("ini")})
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(place))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST_F(OutputCallsTest, ANewVersionIsNeverOpenToMoreThanItsFinalRights)
{
    // An old file that only its owner may read, and a new file under the usual mask.
    const std::string old = WriteTempFile("o.fpi", "old");
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write);
    const std::string added = TempFile("n.chi");
    const mode_t usual = umask(022);
    const std::optional<TTracedRun> traced =
        Trace({"params", mScript, "--fpi", old, "--chi", added}, "openat,write,chmod,fchmod,fchmodat");
    umask(usual);
    if (!traced)
        GTEST_SKIP() << "no process may trace another here";
    EXPECT_EQ(fs::status(old).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(added).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    // Each new version by its file: the rights that its descriptor was given, once it was. A name that is only made to
    // see whether the folder takes it has no rights at all, and is never written.
    std::map<std::string, std::string> rights;
    std::set<std::string> probes;
    for (const std::string& call : traced->mCalls)
    {
        std::smatch match;
        if (std::regex_match(call, match,
                             std::regex(R"re(openat\(.*, O_WRONLY\|O_CREAT\|O_EXCL\S*, (\d+)\) += \d+<(.*)>)re")))
        {
            if (match[1] == "000")
            {
                probes.insert(match[2]);
                continue;
            }
            EXPECT_EQ(match[1].str(), "0600") << call;
            rights[match[2]];
        }
        else if (std::regex_match(call, match, std::regex(R"re(write\(\d+<(.*)>, .*)re")) && probes.contains(match[1]))
            ADD_FAILURE() << "a probe written: " << call;
        else if (std::regex_match(call, match, std::regex(R"re(fchmod\(\d+<(.*)>, (\d+)\) += 0)re")))
        {
            EXPECT_TRUE(rights.contains(match[1])) << call;
            rights[match[1]] = match[2];
        }
        else if (std::regex_match(call, match, std::regex(R"re(write\(\d+<(.*)>, .*)re")) && rights.contains(match[1]))
            EXPECT_NE(rights[match[1]], "") << "written before its rights were set: " << call;
        else
            EXPECT_FALSE(call.starts_with("chmod(") || call.starts_with("fchmodat(")) << "rights set by name: " << call;
    }
    std::multiset<std::string> given;
    for (const auto& [file, mode] : rights)
        given.insert(mode);
    EXPECT_EQ(given, (std::multiset<std::string>{"0600", "0644"}));
}
} // namespace
