#pragma once

#include <string>

/// While it lives, a signal that ends the program (Ctrl+C, a closed pipe, a limit on time or file size) removes a file
/// first. A signal that the program ignores or handles itself when the first of these is made is left to it. Any
/// number may live at a time, in any thread: they are linked among themselves, so the handler needs no memory.
class VRemovalOnSignal
{
public:
    explicit VRemovalOnSignal(std::string file);
    ~VRemovalOnSignal();
    VRemovalOnSignal(const VRemovalOnSignal&) = delete;
    VRemovalOnSignal& operator=(const VRemovalOnSignal&) = delete;

private:
    friend struct TRemovals;

    std::string mFile;
    VRemovalOnSignal* mPrevious = nullptr;
    VRemovalOnSignal* mNext = nullptr;
};

/// What a signal that ends the program writes to the standard error stream after the removals, in place of the text
/// set before. The first text that is not empty catches the signals as a `VRemovalOnSignal` does.
void SetTextOnEndingSignal(std::string text);
