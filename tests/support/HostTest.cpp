/*
 * Gives each test a clean surrounding and the means to run the real program. While a fixture
 * lives, assertions and output go into its lists instead of their usual places, and its files lie
 * in a temporary folder that goes with it. The RunProgram variants and TraceProgram build a
 * command line and hand it to Spawn, which starts the process, collects both outputs and turns the
 * way it ended into a result. Failures to prepare files or start the process are thrown as file
 * errors.
 */
#include "support/HostTest.h"

#include "QzUtils/Assert.h"
#include "QzUtils/Files.h"
#include "QzUtils/Ini.h"
#include "app/Error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <utility>

HostTest::HostTest()
{
    // Keeps the expression and drops the second argument, so tests compare with the bare
    // expression text.
    SetAssertionHandler([this](const std::string& expression, const std::string&)
                        { mAssertions.push_back(expression); });
    SetOutputWindow(
        [this](Severity severity, std::string_view text, bool newLine)
        {
            // A text that continues a line joins the last entry and its own severity is dropped:
            // "a" on a new line and then "b" without one give a single "ab" with the severity of
            // "a". The check for an empty list makes sure that there is a last entry.
            if (newLine || mOutput.empty())
                mOutput.push_back({severity, {}});
            mOutput.back().mText += text;
        });
}

HostTest::~HostTest()
{
    // What a test expects it removes with TakeAssertions; anything left here fails it.
    EXPECT_EQ(mAssertions, Texts{}) << "assertions that the test did not expect";
    // Both handlers hold a pointer to this object and must be gone before it is.
    SetAssertionHandler({});
    SetOutputWindow({});
    if (!mTempFolder.empty())
        std::filesystem::remove_all(mTempFolder);
}

Texts HostTest::TakeAssertions()
{
    return std::exchange(mAssertions, {});
}

std::vector<HostTest::TOutputLine> HostTest::TakeOutput()
{
    return std::exchange(mOutput, {});
}

Texts HostTest::TakeOutputTexts()
{
    Texts texts;
    for (TOutputLine& line : TakeOutput())
        texts.push_back(std::move(line.mText));
    return texts;
}

void HostTest::SetIni(std::string_view section, std::string_view key, int value)
{
    // A failed ASSERT leaves just this function; the calling test runs on, marked as failed.
    ASSERT_TRUE(VWritePrivateProfileStringA(section, key, std::to_string(value), gRelamoIniPath));
}

std::string HostTest::TempFile(std::string_view name)
{
    // The folder is made at the first request, so a test without files leaves no trace on the
    // disk. An empty name gives the folder itself.
    if (mTempFolder.empty())
    {
        std::string pattern = testing::TempDir() + "flexray-XXXXXX";
        // Replaces the X's in the string itself, so the pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data()))
            throw VFileError::CannotWrite(pattern, errno);
        mTempFolder = pattern;
    }
    return (NPathUtils::VPath(mTempFolder) / name).GetString();
}

std::string HostTest::WriteTempFile(std::string_view name, std::string_view content)
{
    std::string file = TempFile(name);
    WriteOutputFile(file, content);
    return file;
}

std::string HostTest::ProjectFile(std::string_view name)
{
    return (NPathUtils::VPath(FLEXRAY_SOURCE_DIR) / name).GetString();
}

std::string HostTest::ReadFile(const std::string& file)
{
    std::optional<std::string> content = ReadWholeFile(file);
    if (!content)
        throw VFileError::CannotRead(file, errno);
    return std::move(*content);
}

namespace
{
std::string HostProgram()
{
    return (VBasedFileManager::GetInstance().GetApplicationDir() / "../flexray-host").GetString();
}

/// The words that start flexray-host with the arguments, behind those of a launcher.
Texts HostCommand(Texts launcher, const Texts& arguments)
{
    // With an empty launcher the program becomes the first word and is started directly; otherwise
    // the launcher is started and receives the program as an argument.
    launcher.push_back(HostProgram());
    launcher.insert(launcher.end(), arguments.begin(), arguments.end());
    return launcher;
}
} // namespace

HostTest::TProgramRun HostTest::RunProgram(const Texts& arguments, StandardOutput output)
{
    return Spawn(HostCommand({}, arguments), output, nullptr);
}

HostTest::TProgramRun HostTest::RunProgram(const Texts& arguments, const TPause& pause)
{
    return Spawn(HostCommand({}, arguments), StandardOutput::kPipe, &pause);
}

HostTest::TProgramRun HostTest::RunProgramUnder(const Texts& launcher, const Texts& arguments, const TPause* pause)
{
    return Spawn(HostCommand(launcher, arguments), StandardOutput::kPipe, pause);
}

std::optional<HostTest::TTracedRun> HostTest::TraceProgram(const Texts& arguments, const Texts& expressions)
{
    // Created beforehand, so that it can be read as empty when strace fails before writing to it.
    const std::string trace = WriteTempFile("program.trace", "");
    // The leak check of a build with sanitizers cannot look at a traced process.
    std::string sanitizer = "ASAN_OPTIONS=";
    // Options already set are kept, and ours goes last so that it overrides an earlier value:
    // "a=1" becomes "ASAN_OPTIONS=a=1:detect_leaks=0".
    if (const char* const given = std::getenv("ASAN_OPTIONS"))
        sanitizer.append(given).append(":");
    sanitizer += "detect_leaks=0";
    Texts launcher{"strace", "-f", "-qq", "-y", "-o", trace, "-e", "signal=none", "-E", sanitizer};
    for (const std::string& expression : expressions)
        launcher.insert(launcher.end(), {"-e", expression});
    TProgramRun run = RunProgramUnder(launcher, arguments);
    const std::string text = ReadFile(trace);
    // No value means that this system forbids tracing, which the caller can tell from a failed
    // program. All other failures come back as a normal run.
    if (text.empty() && run.mErrors.starts_with("strace: ") &&
        run.mErrors.find("Operation not permitted") != std::string::npos)
        return std::nullopt;

    Texts lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
    {
        // After the number of the process.
        const size_t call = line.find_first_not_of(' ', line.find(' '));
        // "123  write(1" becomes "write(1"; a line without a blank is kept whole.
        lines.push_back(call == std::string::npos ? line : line.substr(call));
    }
    return TTracedRun{std::move(run), std::move(lines)};
}

HostTest::TProgramRun HostTest::Spawn(Texts words, StandardOutput standardOutput, const TPause* pause)
{
    // The pointers lead into the strings of words, which is why it is taken by value and must stay
    // unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // Placed ahead of the inherited variables, so that a search from the front meets it before one
    // of the same name. Without a pause the value is 0.
    std::string pausePoint = "FLEXRAY_HOST_TEST_PAUSE_IN_COMMIT=" + std::to_string(pause ? pause->mPoint : 0);
    std::vector<char*> environment{pausePoint.data()};
    for (char** variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(nullptr);

    // Through a pipe, so that a test's limit on the size of files does not hit the output.
    int ends[2];
    // Close-on-exec keeps both ends out of the program; its standard output is a duplicate, which
    // does not inherit that flag.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw VFileError::CannotWrite("a pipe", errno);
    const auto [readEnd, writeEnd] = ends;
    // Closed before the start, so that the very first write of the program finds no reader.
    if (standardOutput == StandardOutput::kBrokenPipe)
        close(readEnd);
    // The file has to exist already, as the redirection below opens it without creating it.
    const std::string errors = WriteTempFile("program.err", "");
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    if (standardOutput == StandardOutput::kClosed)
        posix_spawn_file_actions_addclose(&redirections, STDOUT_FILENO);
    else
        posix_spawn_file_actions_adddup2(&redirections, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&redirections, STDERR_FILENO, errors.c_str(), O_WRONLY, 0);
    // What a test ignores, such as a limit on the size of files, the program must not.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigfillset(&signals);
    // Caught signals return to their default at exec anyway, but ignored ones would stay ignored.
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &redirections, &attributes, argv.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&redirections);
    // Without this the pipe would keep a writer in this process, and the reader would never see
    // its end.
    close(writeEnd);

    // The output is read aside, so that a program that stops at the pause does not keep the test waiting for it.
    std::string output;
    std::thread reader;
    if (standardOutput != StandardOutput::kBrokenPipe)
    {
        reader = std::thread(
            [&]
            {
                char block[BUFSIZ];
                for (ssize_t count = 0; (count = read(readEnd, block, sizeof block)) > 0;)
                    output.append(block, static_cast<size_t>(count));
                close(readEnd);
            });
    }
    int status = 0;
    // WUNTRACED makes waitpid report stops as well as the end. Each stop runs the action, if there
    // is one, while the program stands still, and then lets it go on. After a failed spawn there
    // is no child to wait for.
    while (!error && waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status))
    {
        if (pause)
            pause->mAction(child);
        kill(child, SIGCONT);
    }
    // The thread writes to output, so it must be finished before output is moved. It must also be
    // joined before the throw below, since destroying a running thread object ends the whole
    // process.
    if (reader.joinable())
        reader.join();
    if (error)
        throw VFileError::CannotRead(words[0], error);
    // An exit with 3 gives code 3 and signal 0; an end by SIGTERM gives code -1 and signal 15.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(output), ReadFile(errors),
            WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}
