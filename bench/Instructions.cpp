/*
 * Runs this program again under callgrind and divides the instruction total in callgrind's file by
 * the units that the child prints. The constructor only starts the child, so several counts can
 * run at once, and GetInstructionsPerUnit collects the result. mProcess links the two: above 0
 * there is a child still to be waited for, and -1 means that none was started or that it has been
 * collected.
 */
#include "Instructions.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

extern char** environ;

namespace
{
/// The events that callgrind counted, from the line of totals in its output file; 0 without one.
uint64_t ReadTotal(const std::string& countFile)
{
    constexpr std::string_view kTotals = "totals: ";
    std::ifstream file(countFile);
    for (std::string line; std::getline(file, line);)
    {
        if (!line.starts_with(kTotals))
            continue;
        uint64_t total = 0;
        // Stops at the first character that is no digit, so "totals: 1234" gives 1234. Without a
        // number the total stays 0, which the caller takes as a failure.
        std::from_chars(line.data() + kTotals.size(), line.data() + line.size(), total);
        return total;
    }
    return 0;
}

std::string ReadAll(int descriptor)
{
    std::string text;
    std::array<char, 256> block{};
    for (ssize_t count; (count = read(descriptor, block.data(), block.size())) > 0;)
        text.append(block.data(), static_cast<size_t>(count));
    return text;
}
} // namespace

VInstructionCount::VInstructionCount(const std::string& scenario)
    : mScenario(scenario),
      mCountFile(
          (std::filesystem::temp_directory_path() / fmt::format("flexray-bench-{}-{}", getpid(), scenario)).string())
{
    // Resolved here, because in the child the link would name valgrind's executable instead.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments = {"valgrind",
                                          "--tool=callgrind",
                                          "--collect-atstart=no",
                                          "--quiet",
                                          "--callgrind-out-file=" + mCountFile,
                                          std::move(program),
                                          std::string(kCountInstructionsOption) + scenario};
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> pipeEnds{};
    // Neither end is left open in the other counts, so that each output ends with its own process.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0)
    {
        Fail(std::strerror(errno));
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit close-on-exec, so the child keeps its standard output while
    // both original ends close.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const int error = posix_spawnp(&mProcess, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, ReadAll would never come to the end of the output.
    close(pipeEnds[1]);
    if (error != 0)
    {
        close(pipeEnds[0]);
        // A failed spawn leaves the process id unspecified, and the destructor would wait for
        // whatever it held.
        mProcess = -1;
        Fail(fmt::format("valgrind: {}", std::strerror(error)));
        return;
    }
    mOutput = pipeEnds[0];
}

VInstructionCount::~VInstructionCount()
{
    if (mProcess > 0)
        GetInstructionsPerUnit();
}

double VInstructionCount::GetInstructionsPerUnit()
{
    if (mProcess <= 0)
        return std::nan("");
    // Read before the wait: a child that had filled the pipe would block and never exit.
    const std::string output = ReadAll(mOutput);
    close(mOutput);
    int status = 0;
    const bool exited = waitpid(mProcess, &status, 0) == mProcess && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The result can be had once; a later call gives NaN, and the destructor does nothing more.
    mProcess = -1;

    const uint64_t total = ReadTotal(mCountFile);
    std::error_code ignored;
    std::filesystem::remove(mCountFile, ignored);
    double units = 0;
    std::from_chars(output.data(), output.data() + output.size(), units);
    // A missing file leaves the total at 0 and unreadable output leaves the units at 0, so this
    // also guards the division.
    if (!exited || total == 0 || units <= 0)
    {
        Fail("callgrind failed");
        return std::nan("");
    }
    return static_cast<double>(total) / units;
}

void VInstructionCount::Fail(std::string_view reason) const
{
    fmt::print(stderr, "No instruction count for {}: {}\n", mScenario, reason);
}
