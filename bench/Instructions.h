#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

/// The option with which this program plays the one scenario that follows it, for callgrind.
inline constexpr std::string_view kCountInstructionsOption = "--count-instructions=";

/// This program under callgrind, counting the instructions of one scenario. The scenario writes the number of frames
/// or lines that were counted on the standard output.
class VInstructionCount
{
public:
    /// Starts the count, which runs beside whatever the caller does next.
    explicit VInstructionCount(const std::string& scenario);
    ~VInstructionCount();
    VInstructionCount(const VInstructionCount&) = delete;
    VInstructionCount& operator=(const VInstructionCount&) = delete;

    /// Waits for the count. NaN when valgrind is missing or the count failed.
    double GetInstructionsPerUnit();

private:
    void Fail(std::string_view reason) const;

    std::string mScenario;
    std::string mCountFile;
    pid_t mProcess = -1;
    int mOutput = -1;
};
