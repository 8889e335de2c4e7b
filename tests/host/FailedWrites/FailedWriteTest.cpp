/*
 * Makes writing fail in three ways, by a file size limit, a closed standard output and a
 * write-protected file, and checks what is reported and what stays on the disk. Each test first
 * writes an output with the text "old", so that a lost or half-written replacement shows. The
 * first two tests run the whole program and also look for leftovers in the test's folder, which
 * TempFile("") names.
 */
#include "QzUtils/Files.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
/// No file of this process or of its children grows beyond a few lines. The program starts with the limit's signal at
/// its default, which would end it.
class VFullDisk
{
public:
    VFullDisk()
    {
        // With the signal ignored, a write past the limit fails with EFBIG in this process too
        // instead of ending it. The destructor restores the limit but not the signal.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mUsualLimit);
        // Only the soft limit is lowered. The hard limit stays, since a process without privileges
        // could not raise it again in the destructor.
        const rlimit limit{400, mUsualLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~VFullDisk() { setrlimit(RLIMIT_FSIZE, &mUsualLimit); }

private:
    rlimit mUsualLimit{};
};

using FailedWriteTest = HostTest;
} // namespace

TEST_F(FailedWriteTest, AFullDiskIsReportedAndEveryOldOutputStays)
{
    const std::string file = WriteTempFile("out", "old");
    // A configuration saved as 5.1 has a second output beside the first and named after it: out
    // has out_Fr51.ccp.
    const std::string sideFile = WriteTempFile("out_Fr51.ccp", "old");
    const std::string script = ProjectFile("examples/cluster-10mbit.fpi");
    const Texts kCommands[] = {
        {"measure", "--log", file},        {"measure", "--save", file},
        {"params", script, "--fpi", file}, {"measure", "--save", file, "--file-version", "5.1"},
        {"params", script, "--chi", file},
    };
    for (const Texts& command : kCommands)
    {
        SCOPED_TRACE(testing::PrintToString(command));
        // The limit ends with this lambda, before the checks, so that it does not cut short what
        // the test itself writes.
        const TProgramRun run = [&]
        {
            const VFullDisk disk;
            return RunProgram(command);
        }();
        EXPECT_EQ(run.mExitCode, 2);
        EXPECT_EQ(run.mErrors, "flexray-host: " + file + ": cannot be written: File too large\n");
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_EQ(ReadFile(sideFile), "old");
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(TempFile("")))
        EXPECT_NE(entry.path().extension(), ".tmp");
}

TEST_F(FailedWriteTest, AClosedStandardOutputFailsTheRunAndNoOutputTakesItsPlace)
{
    // A newly opened file gets the lowest free descriptor. With descriptor 1 closed that could be
    // the log, and the tables would then be written into it.
    const std::string file = WriteTempFile("out", "old");
    const Texts kCommands[] = {
        {"measure", "--log", file},
        {"measure", "--quiet", "--save", file},
        {"params", ProjectFile("examples/cluster-10mbit.fpi"), "--fpi", file},
    };
    for (const Texts& command : kCommands)
    {
        SCOPED_TRACE(testing::PrintToString(command));
        const TProgramRun run = RunProgram(command, StandardOutput::kClosed);
        EXPECT_EQ(run.mExitCode, 2);
        EXPECT_EQ(run.mErrors, "flexray-host: the standard output: cannot be written: Bad file descriptor\n");
        EXPECT_EQ(ReadFile(file), "old");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(TempFile("")), {}), 2) << "the output and the errors";
}

TEST_F(FailedWriteTest, AWriteProtectedFileIsNotReplaced)
{
    constexpr uid_t kNobody = 65534;
    const std::string file = WriteTempFile("out", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // With the folder open to everyone, the refusal has to come from the file's own mode.
    fs::permissions(TempFile(""), fs::perms::all);

    // The superuser may write to any file.
    const uid_t user = geteuid();
    if (user == 0 && seteuid(kNobody) != 0)
        GTEST_SKIP() << "there is no other user";
    EXPECT_FALSE(ReplaceFile(file, "new"));
    EXPECT_EQ(errno, EACCES);
    ASSERT_EQ(seteuid(user), 0);
    EXPECT_EQ(ReadFile(file), "old");
}
