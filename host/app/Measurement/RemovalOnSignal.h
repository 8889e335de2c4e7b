#pragma once

#include <string>

/// While it lives, a signal that ends the program (Ctrl+C, a closed pipe) removes a file first. One at a time.
class VRemovalOnSignal
{
public:
    explicit VRemovalOnSignal(std::string file);
    ~VRemovalOnSignal();
    VRemovalOnSignal(const VRemovalOnSignal&) = delete;
    VRemovalOnSignal& operator=(const VRemovalOnSignal&) = delete;

private:
    std::string mFile;
};
