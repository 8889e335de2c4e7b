#pragma once

#include <string>

/// While it lives, a signal that ends the program (Ctrl+C, a closed pipe, a limit on time or file size) removes a file
/// first. A signal that the program ignores or handles itself when the first of these is made is left to it. Up to
/// `kMaxFiles` files at a time.
class VRemovalOnSignal
{
public:
    static constexpr size_t kMaxFiles = 16;

    explicit VRemovalOnSignal(std::string file);
    ~VRemovalOnSignal();
    VRemovalOnSignal(const VRemovalOnSignal&) = delete;
    VRemovalOnSignal& operator=(const VRemovalOnSignal&) = delete;

private:
    std::string mFile;
    size_t mSlot;
};
