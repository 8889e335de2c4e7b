#include "app/Measurement/RemovalOnSignal.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace
{
std::atomic<const char*> sFile = nullptr;

void RemoveAndEnd(int number)
{
    if (const char* file = sFile)
        unlink(file);
    std::signal(number, SIG_DFL);
    std::raise(number);
}
} // namespace

VRemovalOnSignal::VRemovalOnSignal(std::string file) : mFile(std::move(file))
{
    sFile = mFile.c_str();
    for (const int number : {SIGHUP, SIGINT, SIGPIPE, SIGTERM})
    {
        // What the caller has us ignore, as nohup does, stays ignored.
        if (std::signal(number, RemoveAndEnd) == SIG_IGN)
            std::signal(number, SIG_IGN);
    }
}

VRemovalOnSignal::~VRemovalOnSignal()
{
    // Without a file the handler does what the default would.
    sFile = nullptr;
}
