/*
 * Runs the host program's "measure" and "params" commands on output names that are good, bad,
 * shared, mounted over or taken away during the run, and checks which files are left. A test puts
 * old content under the output names, starts the program through RunProgram, RunProgramUnder or
 * TraceProgram, and then reads the exit code, the error text and the files. The expectations
 * follow a run in order: names are checked before the work, the outputs are renamed one after
 * another, a failure or a signal on the way brings the old files back, and the folders are flushed
 * last. Tests that need root, a mount namespace or tracing skip themselves where the system does
 * not grant it.
 */
#include "BenchSetup.h"
#include "app/Error.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
// The tests fill a file with "old" before a run, so a file that still reads "old" afterwards was
// left alone or put back, and other content means that the new version took the name.
class OutputFileTest : public HostTest
{
protected:
    // The input of the "params" runs. It lies in the project and not in the temporary folder, so
    // it must never be named as an output.
    const std::string mScript = ProjectFile("examples/cluster-10mbit.fpi");

    // Looks at the direct entries of the temporary folder and does not descend. Outputs in a
    // subfolder need a loop over that folder as well, as the test with the folder "shared" has.
    void ExpectNoTemporaryFile()
    {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(TempFile("")))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
};

// Pairs an output that could be written with one that cannot, so a program that finished its
// outputs one by one would already have replaced the first when the second fails.
TEST_F(OutputFileTest, AFailedOutputLeavesEveryEarlierOneAsItWas)
{
    // Also the side file of a configuration "out" in file version 5.1, which is written first.
    const std::string first = WriteTempFile("out_Fr51.ccp", "old");
    // A folder under the name "out" makes the configuration itself fail, while the name of its
    // side file, "out_Fr51.ccp", is still a plain file that could be replaced.
    std::filesystem::create_directory(TempFile("out"));
    const std::pair<Texts, const char*> kCases[] = {
        {{"params", mScript, "--fpi", first, "--chi", TempFile("no/out.chi")},
         "out.chi: cannot be written: No such file or directory"},
        {{"params", mScript, "--fpi", first, "--chi", TempFile("")}, ": cannot be written: Is a directory"},
        {{"measure", "--log", first, "--save", TempFile("no/out.cfg")},
         "out.cfg: cannot be written: No such file or directory"},
        {{"measure", "--save", TempFile("out"), "--file-version", "5.1"}, "out: cannot be written: Is a directory"},
    };
    for (const auto& [arguments, problem] : kCases)
    {
        const TProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.mExitCode, 2) << problem;
        // ElementsAre with one matcher also demands that there is exactly one line of errors.
        EXPECT_THAT(LinesOf(run.mErrors), ElementsAre(HasSubstr(problem)));
        // The old file is written once, before the loop, so this check also secures the starting
        // point of the next case.
        EXPECT_EQ(ReadFile(first), "old") << problem;
    }
    ExpectNoTemporaryFile();
}

// A name of the greatest length leaves no room for a suffix, so a new version whose temporary name
// was the output's name with something added could not be created.
TEST_F(OutputFileTest, TheLongestNameThatTheFolderTakesIsWrittenAndReplaced)
{
    // The limit is asked of the file system that holds the temporary folder. Where it is 255, the
    // name is 255 times "n".
    const std::string name(static_cast<size_t>(pathconf(TempFile("").c_str(), _PC_NAME_MAX)), 'n');
    const std::string file = TempFile(name);
    for (const char* option : {"--log", "--save", "--fpi", "--chi"})
    {
        // The last letter of the option picks the command: "--fpi" and "--chi" end in "i" and
        // belong to "params", "--log" and "--save" to "measure".
        const Texts arguments = std::string_view(option).ends_with('i') ? Texts{"params", mScript, option, file}
                                                                        : Texts{"measure", option, file};
        for (const bool existing : {false, true})
        {
            // The round before left its output under the same name, so without this the case of a
            // new file would be one of replacing. Removing a name that does not exist is no error.
            std::filesystem::remove(file);
            if (existing)
                WriteTempFile(name, "old");
            const TProgramRun run = RunProgram(arguments);
            EXPECT_EQ(run.mExitCode, 0) << option << run.mErrors;
            // The size tells a real output from an empty file and from the three bytes of "old".
            EXPECT_GT(ReadFile(file).size(), 100u) << option;
        }
    }
    ExpectNoTemporaryFile();
}

// Covers the ways in which two paths can mean one file: the same text, a symbolic link, a hard
// link, another spelling of the folder, and a side file whose name is derived from another option.
TEST_F(OutputFileTest, TwoOutputsThatAreOneFileAreRefusedBeforeAnythingIsWritten)
{
    const std::string file = WriteTempFile("out", "old");
    const std::string symbolic = TempFile("symbolic");
    const std::string hard = TempFile("hard");
    ASSERT_EQ(symlink(file.c_str(), symbolic.c_str()), 0);
    ASSERT_EQ(link(file.c_str(), hard.c_str()), 0);
    // This file does not exist, so there is no inode to compare; "new" and "./new" can be found
    // equal only by their folder and name.
    const std::string added = TempFile("new");

    // The message names the options in a fixed order: with "--chi" given before "--fpi" it still
    // says "--fpi and --chi". In the last case "new.cfg" in file version 5.1 has the side file
    // "new_Fr51.ccp", which is the name given to "--log".
    const std::pair<Texts, std::string> kCases[] = {
        {{"measure", "--log", added, "--save", added}, added + ": the outputs of --log and --save are one file"},
        {{"params", mScript, "--fpi", file, "--chi", file}, file + ": the outputs of --fpi and --chi are one file"},
        {{"params", mScript, "--fpi", file, "--chi", symbolic},
         symbolic + ": the outputs of --fpi and --chi are one file"},
        {{"measure", "--log", hard, "--save", file}, file + ": the outputs of --log and --save are one file"},
        {{"params", mScript, "--chi", TempFile("./new"), "--fpi", added},
         TempFile("./new") + ": the outputs of --fpi and --chi are one file"},
        {{"measure", "--log", TempFile("new_Fr51.ccp"), "--save", TempFile("./new.cfg"), "--file-version", "5.1"},
         TempFile("new_Fr51.ccp") + ": the output of --log and the side file of --save are one file"},
    };
    for (const auto& [arguments, message] : kCases)
    {
        const TProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.mExitCode, 2);
        EXPECT_EQ(run.mErrors, "flexray-host: " + message + "\n");
        EXPECT_EQ(run.mOutput, "");
    }
    // One look after the loop is enough, because nothing writes "old" again: a write in an earlier
    // case would still show here.
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_FALSE(std::filesystem::exists(added));
    ExpectNoTemporaryFile();

    // A device is written to, not replaced; an input is read whole before any output is written.
    EXPECT_EQ(RunProgram({"measure", "--log", "/dev/null", "--save", "/dev/null"}).mExitCode, 0);
    // Only a configuration in file version 5.1 has a side file.
    EXPECT_EQ(RunProgram({"measure", "--log", TempFile("other_Fr51.ccp"), "--save", TempFile("other.cfg")}).mExitCode,
              0);
    // Loading and saving one file must give the same bytes again; had the output been emptied
    // before the input was read, the content would be lost.
    const std::string saved = TempFile("saved.cfg");
    ASSERT_EQ(RunProgram({"measure", "--save", saved}).mExitCode, 0);
    const std::string content = ReadFile(saved);
    EXPECT_EQ(RunProgram({"measure", "--load", saved, "--save", saved}).mExitCode, 0);
    EXPECT_TRUE(ReadFile(saved) == content);
}
// The empty standard output shows that the name was refused before anything was measured or
// derived, and not only when the file was to be written.
TEST_F(OutputFileTest, ANameThatTheFileSystemRefusesFailsBeforeTheWork)
{
    const auto longest = static_cast<size_t>(pathconf(TempFile("").c_str(), _PC_NAME_MAX));
    const std::string tooLong = TempFile(std::string(longest + 1, 'n'));
    const std::string configuration = WriteTempFile("c.cfg", "old");
    const std::string script = WriteTempFile("o.fpi", "old");
    // The configuration's name fits, that of its side file does not.
    const std::string stem(longest - 4, 's');
    // This name has exactly the greatest length. With a limit of 255 the stem has 251 characters
    // and ".cfg" makes 255, while "_Fr51.ccp" has nine and makes 260.
    const std::string old51 = WriteTempFile(stem + ".cfg", "old");
    const std::string log = TempFile("new.log");
    // Each case holds the arguments, the file that the message must name and the reason. The other
    // output of the run is a good one, so the refusal must come from the named file alone.
    const std::tuple<Texts, std::string, const char*> kCases[] = {
        {{"measure", "--cycles", "5", "--save", configuration, "--log", tooLong}, tooLong, "File name too long"},
        {{"params", mScript, "--fpi", script, "--chi", tooLong}, tooLong, "File name too long"},
        {{"measure", "--log", log, "--save", old51, "--file-version", "5.1"},
         TempFile(stem + "_Fr51.ccp"),
         "File name too long"},
        {{"measure", "--save", configuration, "--log", TempFile("no/new.log")},
         TempFile("no/new.log"),
         "No such file or directory"},
        {{"params", mScript, "--fpi", script, "--chi", TempFile("o.fpi/new.chi")},
         TempFile("o.fpi/new.chi"),
         "Not a directory"},
        {{"measure", "--save", configuration, "--log", TempFile("")}, TempFile(""), "Is a directory"},
    };
    for (const auto& [arguments, file, reason] : kCases)
    {
        const TProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.mExitCode, 2) << reason;
        EXPECT_EQ(run.mErrors, "flexray-host: " + file + ": cannot be written: " + reason + "\n");
        EXPECT_EQ(run.mOutput, "") << "nothing is measured or derived";
        // The three old files are checked after each case, also those that the case does not name.
        for (const std::string& old : {configuration, script, old51})
            EXPECT_EQ(ReadFile(old), "old") << file;
    }
    EXPECT_FALSE(fs::exists(log));

    // Saving also writes the main ini file of an ini folder, here a folder itself.
    fs::create_directories(TempFile("ini/relamo.ini"));
    // The variable is set in the test's own process, so it is taken away right after the run;
    // otherwise later runs started from this process would find the folder too.
    setenv("FLEXRAY_HOST_INI_DIR", TempFile("ini").c_str(), 1);
    const TProgramRun run = RunProgram({"measure", "--save", configuration});
    unsetenv("FLEXRAY_HOST_INI_DIR");
    EXPECT_EQ(run.mExitCode, 2);
    EXPECT_EQ(run.mErrors, "flexray-host: " + TempFile("ini/relamo.ini") + ": cannot be written: Is a directory\n");
    EXPECT_EQ(run.mOutput, "");
    EXPECT_EQ(ReadFile(configuration), "old");
    ExpectNoTemporaryFile();
}

// In a sticky folder a file may be renamed over only by its owner, the folder's owner or a
// privileged user. The folder stays with root, so for the other user the owner of the file
// decides.
TEST_F(OutputFileTest, InAStickyFolderAFileIsReplacedOnlyByItsOwner)
{
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser gives a file to another user";
    // The other user has to pass through the temporary folder to reach the sticky one inside it.
    fs::permissions(TempFile(""), fs::perms::all);
    fs::create_directory(TempFile("sticky"));
    fs::permissions(TempFile("sticky"), fs::perms::all | fs::perms::sticky_bit);
    // Anybody may write to the other user's file, but not replace it.
    const std::string others = WriteTempFile("sticky/others.fpi", "old");
    // Rights to write for everybody make sure that the refusal comes from the sticky bit and not
    // from the file's own rights. They are set explicitly because the umask would cut them at
    // creation.
    fs::permissions(others, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    const std::string mine = WriteTempFile("sticky/mine.fpi", "old");
    ASSERT_EQ(chown(mine.c_str(), kNobody, kNobody), 0);
    const std::string added = TempFile("sticky/new.chi");

    // Changes both user and group and drops root's further groups, so that no right of the
    // superuser is left to the program. The new file is given before the replaced one, and must
    // still be missing after a refusal.
    const auto runAsNobody = [&](const std::string& file)
    {
        return RunProgramUnder(
            {"setpriv", "--reuid=" + std::to_string(kNobody), "--regid=" + std::to_string(kNobody), "--clear-groups"},
            {"params", mScript, "--chi", added, "--fpi", file});
    };
    const TProgramRun refused = runAsNobody(others);
    EXPECT_EQ(refused.mExitCode, 2);
    EXPECT_EQ(refused.mErrors, "flexray-host: " + others + ": cannot be written: Operation not permitted\n");
    EXPECT_EQ(refused.mOutput, "");
    EXPECT_EQ(ReadFile(others), "old");
    EXPECT_FALSE(fs::exists(added));

    const TProgramRun replaced = runAsNobody(mine);
    EXPECT_EQ(replaced.mExitCode, 0) << replaced.mErrors;
    EXPECT_NE(ReadFile(mine), "old");
    EXPECT_TRUE(fs::exists(added));
    ExpectNoTemporaryFile();
}

// The mounts are made private first, because a mount made in a shared tree would also appear
// outside the new namespace.
TEST_F(OutputFileTest, ANameWithAMountOnItIsRefusedBeforeTheWork)
{
    // In a mount namespace of the test's own, which ends with its process.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace of its own: " << strerror(errno);
    const std::string configuration = WriteTempFile("c.cfg", "old");
    const std::string mounted = WriteTempFile("mounted", "old");
    fs::create_directory(TempFile("read-only"));
    const std::string other = WriteTempFile("other", "other");
    // From here on the name shows the content "other", and a rename onto it fails because it is a
    // mount point.
    ASSERT_EQ(mount(other.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(mount(TempFile("").c_str(), TempFile("read-only").c_str(), nullptr, MS_BIND, nullptr), 0);
    // A first bind mount ignores the read-only flag, so a second call has to set it. Together with
    // MS_BIND the remount changes this mount alone, and the temporary folder stays writable under
    // its own path.
    ASSERT_EQ(mount(nullptr, TempFile("read-only").c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);

    const std::pair<std::string, const char*> kCases[] = {
        {mounted, "Device or resource busy"},
        {TempFile("read-only/new.log"), "Read-only file system"},
    };
    for (const auto& [log, reason] : kCases)
    {
        const TProgramRun run = RunProgram({"measure", "--save", configuration, "--log", log});
        EXPECT_EQ(run.mExitCode, 2);
        EXPECT_EQ(run.mErrors, "flexray-host: " + log + ": cannot be written: " + reason + "\n");
        EXPECT_EQ(run.mOutput, "");
        EXPECT_EQ(ReadFile(configuration), "old");
    }
    // The mounts go before the last checks: only without the mount does the name show the file
    // beneath it, which must still read "old".
    umount2(TempFile("read-only").c_str(), MNT_DETACH);
    umount2(mounted.c_str(), MNT_DETACH);
    EXPECT_EQ(ReadFile(mounted), "old");
    ExpectNoTemporaryFile();
}

TEST_F(OutputFileTest, ASignalInTheCommitLeavesEveryOldOutputOrAfterTheLastRenameEveryNewOne)
{
    const std::string fpi = TempFile("a.fpi");
    const std::string chi = TempFile("a.chi");
    const std::string log = TempFile("L");
    const std::string configuration = TempFile("C");
    // The outputs in the order in which they are renamed.
    const std::pair<Texts, Texts> kCases[] = {
        {{"params", mScript, "--fpi", fpi, "--chi", chi}, {fpi, chi}},
        {{"measure", "--cycles", "2", "--log", log, "--save", configuration}, {log, configuration}},
        {{"measure", "--cycles", "2", "--log", log, "--save", configuration, "--file-version", "5.1"},
         {log, TempFile("C_Fr51.ccp"), configuration}},
    };
    for (const auto& [arguments, outputs] : kCases)
    {
        // The run stops before the rename with the number of the point, and once more after the
        // last. With two outputs, points 1 and 2 must leave both files old, although at point 2
        // the first is already renamed, and point 3 must leave both new.
        for (int point = 1; point <= static_cast<int>(outputs.size()) + 1; ++point)
        {
            SCOPED_TRACE(testing::PrintToString(arguments) + " stopped at " + std::to_string(point));
            // Written again for each point, since the last point of the case before may have left
            // new content.
            for (const std::string& output : outputs)
                WriteOutputFile(output, "old");
            const TProgramRun run = RunProgram(arguments, {point, [](pid_t child) { kill(child, SIGTERM); }});
            EXPECT_EQ(run.mSignal, SIGTERM);
            const bool committed = point > static_cast<int>(outputs.size());
            // All outputs are compared with the same value, so a mixture of old and new files
            // fails at whichever point it occurs.
            for (const std::string& output : outputs)
                EXPECT_EQ(ReadFile(output) != "old", committed) << output;
            ExpectNoTemporaryFile();
        }
    }
}

TEST_F(OutputFileTest, EachFolderThatTookANameIsFlushedAfterTheLastRename)
{
    // The two outputs lie in different folders, so one flush cannot serve for both.
    std::filesystem::create_directory(TempFile("other"));
    const std::string fpi = WriteTempFile("a.fpi", "old");
    const std::string chi = TempFile("other/a.chi");
    const std::optional<TTracedRun> traced =
        TraceProgram({"params", mScript, "--fpi", fpi, "--chi", chi}, {"trace=rename,renameat,renameat2,openat,fsync"});
    if (!traced)
        GTEST_SKIP() << "no process may trace another here";
    ASSERT_EQ(traced->mRun.mExitCode, 0) << traced->mRun.mErrors;

    const Texts& calls = traced->mCalls;
    // Makes a test for a successful or failed rename call that names the file. The quotes belong
    // to the searched text, so a longer path that only contains this one does not match. The inner
    // function keeps its own copy of the name.
    const auto renamed = [](const std::string& file)
    {
        return [=](const std::string& call)
        { return call.starts_with("rename") && call.find('"' + file + '"') != std::string::npos; };
    };
    // Searching backwards finds the last such rename, and base() gives the place just after it. If
    // there is none, base() gives the beginning, which the next check catches.
    const auto last = std::find_if(calls.rbegin(), calls.rend(), renamed(chi)).base();
    ASSERT_NE(last, calls.begin()) << "no rename onto " << chi;
    EXPECT_NE(std::find_if(calls.begin(), last, renamed(fpi)), last) << "the script renamed before";
    for (const std::string& file : {fpi, chi})
    {
        // The closing quote and comma make the whole path match, so a file inside the folder is
        // not taken for the folder.
        const std::string folder = '"' + std::filesystem::path(file).parent_path().string() + "\", ";
        const auto opened = std::find_if(last, calls.end(),
                                         [&](const std::string& call)
                                         {
                                             return call.starts_with("openat(") &&
                                                    call.find(folder) != std::string::npos &&
                                                    call.find("O_DIRECTORY") != std::string::npos;
                                         });
        ASSERT_NE(opened, calls.end()) << "the folder of " << file << " is not opened after the last rename";
        // Takes everything after the last "= ", the descriptor just as the trace prints it, so
        // that it can be compared with the argument of fsync as text.
        const std::string descriptor = opened->substr(opened->rfind("= ") + 2);
        const auto flushed = [&](const std::string& call)
        { return call.starts_with("fsync(" + descriptor + ')') && call.ends_with("= 0"); };
        // The search starts at the opening, because a descriptor number is used again after a
        // close and an earlier fsync may have meant another file.
        EXPECT_NE(std::find_if(opened, calls.end(), flushed), calls.end()) << file;
    }
}

// Forces the other way of keeping an old file: where no second link can be made, the old file
// itself must leave its name and return to it on failure.
TEST_F(OutputFileTest, AnOldFileThatCannotHaveASecondLinkIsMovedAsideAndPutBack)
{
    // The system refuses another user a link to a file that it may not read.
    constexpr uid_t kNobody = 65534;
    // With this setting at 1, a user who does not own a file may link to it only with the rights
    // to both read and write it.
    if (geteuid() != 0 || ReadFile("/proc/sys/fs/protected_hardlinks") != "1\n")
        GTEST_SKIP() << "links are not refused to another user here";
    fs::permissions(TempFile(""), fs::perms::all);
    fs::create_directory(TempFile("shared"));
    fs::permissions(TempFile("shared"), fs::perms::all);
    const std::string fpi = WriteTempFile("shared/a.fpi", "old");
    // Others may write but not read, which is what makes the system refuse the link. The folder
    // has no sticky bit, so the other user may still rename the file.
    fs::permissions(fpi,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
    const std::string chi = TempFile("shared/a.chi");
    const Texts asNobody = {"setpriv", "--reuid=" + std::to_string(kNobody), "--regid=" + std::to_string(kNobody),
                            "--clear-groups"};
    const Texts arguments = {"params", mScript, "--fpi", fpi, "--chi", chi};

    // The rename of the second output fails, and the first one's old file comes back from where it was moved.
    const TPause failChi{2, [&](pid_t) { fs::create_directories(chi + "/inside"); }};
    // The pause comes before the second rename, when the new script already has its name. The
    // folder made there is not empty, so the second output cannot replace it.
    const TProgramRun failed = RunProgramUnder(asNobody, arguments, &failChi);
    EXPECT_EQ(failed.mExitCode, 2) << failed.mErrors;
    EXPECT_EQ(ReadFile(fpi), "old");
    struct stat status = {};
    ASSERT_EQ(stat(fpi.c_str(), &status), 0);
    // The content alone would not tell the old file from a copy. A copy written by the program
    // would belong to the other user, while the old file still belongs to root.
    EXPECT_EQ(status.st_uid, 0u) << "the old file itself";
    // Clears the obstacle, so that the same arguments can succeed in the second run.
    fs::remove_all(chi);

    const TProgramRun replaced = RunProgramUnder(asNobody, arguments);
    EXPECT_EQ(replaced.mExitCode, 0) << replaced.mErrors;
    EXPECT_NE(ReadFile(fpi), "old");
    EXPECT_TRUE(fs::exists(chi));
    for (const fs::directory_entry& entry : fs::directory_iterator(TempFile("shared")))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// Each case lets the earlier renames succeed and then blocks the next one, so the program has to
// undo what it has already done.
TEST_F(OutputFileTest, ARenameThatFailsPutsEveryEarlierOutputBack)
{
    const std::string fpi = TempFile("a.fpi");
    const std::string log = TempFile("L");
    const std::string configuration = TempFile("C");
    const std::string sideFile = TempFile("C_Fr51.ccp");
    const std::string ini = TempFile("ini/relamo.ini");
    fs::create_directory(TempFile("ini"));
    const std::string oldIni = "[FlexRay]\nHwType=05\n";

    struct TCase
    {
        Texts mArguments;
        /// Where the commit stops, and the output whose rename then fails.
        int mPoint;
        std::string mFailing;
        /// Renamed before it: their old content comes back.
        Texts mEarlier;
        /// Renamed before it, with no file of that name before the run.
        std::string mAdded;
        // Lets the run find the ini folder. The main ini file is then the first rename and the
        // configuration the second, which is why that case stops at 2 with a single output option.
        bool mbIniFolder = false;
    };
    // The point is the place of the failing output in the order of renames. With log, side file
    // and configuration, point 2 blocks the side file and point 3 the configuration.
    const TCase kCases[] = {
        {{"params", mScript, "--fpi", fpi, "--chi", TempFile("a.chi")}, 2, TempFile("a.chi"), {fpi}, ""},
        {{"measure", "--log", log, "--save", configuration, "--file-version", "5.1"}, 2, sideFile, {log}, ""},
        {{"measure", "--log", log, "--save", configuration, "--file-version", "5.1"},
         3,
         configuration,
         {log, sideFile},
         ""},
        {{"measure", "--log", TempFile("added"), "--save", configuration}, 2, configuration, {}, TempFile("added")},
        // Saving writes the hardware type to the main ini file.
        {{"measure", "--save", configuration}, 2, configuration, {}, "", true},
    };
    for (const TCase& test : kCases)
    {
        SCOPED_TRACE(testing::PrintToString(test.mArguments) + " stopped at " + std::to_string(test.mPoint));
        // A case before may have left a folder under one of these names, which has to go before a
        // file can be written there.
        for (const std::string& output : {fpi, log, configuration, sideFile})
        {
            fs::remove_all(output);
            WriteOutputFile(output, "old");
        }
        fs::remove_all(TempFile("a.chi"));
        WriteOutputFile(ini, oldIni);
        if (test.mbIniFolder)
            setenv("FLEXRAY_HOST_INI_DIR", TempFile("ini").c_str(), 1);
        // The name has passed the check before the work; a folder that is not empty takes none.
        const TProgramRun run = RunProgram(test.mArguments, {test.mPoint, [&](pid_t)
                                                             {
                                                                 // An old file may have the name, and no folder can
                                                                 // be made over it. For "a.chi" there is nothing to
                                                                 // remove, which is no error.
                                                                 fs::remove(test.mFailing);
                                                                 fs::create_directories(test.mFailing + "/inside");
                                                             }});
        unsetenv("FLEXRAY_HOST_INI_DIR");
        EXPECT_EQ(run.mExitCode, 2);
        EXPECT_EQ(run.mErrors, "flexray-host: " + test.mFailing + ": cannot be written: Is a directory\n");
        for (const std::string& earlier : test.mEarlier)
            EXPECT_EQ(ReadFile(earlier), "old") << earlier;
        // Checked in each case, also where the run was not given the ini folder and so has no
        // reason to touch the file.
        EXPECT_EQ(ReadFile(ini), oldIni);
        // An output that had no file before the run must be gone again, not left with new or empty
        // content. Cases without such an output pass by the empty name.
        EXPECT_TRUE(test.mAdded.empty() || !fs::exists(test.mAdded)) << test.mAdded;
        ExpectNoTemporaryFile();
        fs::remove_all(TempFile("ini/inside"));
    }
}
} // namespace
