#pragma once

#include "QzUtils/Output.h"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

/// A host whose module is not started. It records the output window and the assertions; an assertion that the
/// test has not taken fails it.
class HostTest : public testing::Test
{
public:
    struct TOutputLine
    {
        Severity mSeverity;
        std::string mText;

        bool operator==(const TOutputLine&) const = default;
    };

    struct TProgramRun
    {
        /// -1 when a signal ended the program.
        int mExitCode;
        std::string mOutput;
        std::string mErrors;
        /// The signal that ended the program, or 0.
        int mSignal = 0;
    };

    /// Where a run stops, and what the test does there before the run goes on.
    struct TPause
    {
        /// Counted over the run: a stop before each rename that puts a new version in place, and one after the last
        /// rename of each commit.
        int mPoint;
        std::function<void(pid_t)> mAction;
    };

    HostTest();
    ~HostTest() override;

    /// The expression texts reported since the last call.
    Texts TakeAssertions();
    /// The lines written since the last call.
    std::vector<TOutputLine> TakeOutput();
    Texts TakeOutputTexts();

    /// Sets a key of the main ini file; the module reads many of them only once.
    static void SetIni(std::string_view section, std::string_view key, int value);

    /// A file in a folder that is removed after the test.
    std::string TempFile(std::string_view name);
    std::string WriteTempFile(std::string_view name, std::string_view content);
    /// A file of the project, for instance "examples/cluster.json".
    static std::string ProjectFile(std::string_view name);
    static std::string ReadFile(const std::string& file);

    enum class StandardOutput
    {
        kPipe,
        kClosed,
        /// A pipe whose reader is gone before the program starts, so that its first output ends it by a signal.
        kBrokenPipe,
    };

    /// Runs flexray-host in a process of its own, with every signal at its default as a shell would start it.
    TProgramRun RunProgram(const Texts& arguments, StandardOutput output = StandardOutput::kPipe);
    /// The same, stopped once in a commit.
    TProgramRun RunProgram(const Texts& arguments, const TPause& pause);
    /// The same, started by another program that is given the host's command line, as strace or setpriv are.
    TProgramRun RunProgramUnder(const Texts& launcher, const Texts& arguments, const TPause* pause = nullptr);

    struct TTracedRun
    {
        TProgramRun mRun;
        /// A line for each call, as strace shows it with the file of each descriptor: "fsync(3</a/b>) = 0".
        Texts mCalls;
    };

    /// Runs flexray-host as `RunProgram` does under strace, with its expressions ("trace=openat,fchmod",
    /// "inject=rename:signal=SIGTERM"). Nothing when this system lets no process trace another.
    std::optional<TTracedRun> TraceProgram(const Texts& arguments, const Texts& expressions);

private:
    TProgramRun Spawn(Texts words, StandardOutput output, const TPause* pause);

    Texts mAssertions;
    std::vector<TOutputLine> mOutput;
    std::string mTempFolder;
};
