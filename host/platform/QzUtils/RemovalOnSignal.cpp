#include "QzUtils/RemovalOnSignal.h"

#include "QzUtils/EndingSignals.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

namespace
{
std::array<std::atomic<const char*>, VRemovalOnSignal::kMaxFiles> sFiles{};

void RemoveAndEnd(int number)
{
    for (const std::atomic<const char*>& file : sFiles)
    {
        if (const char* name = file)
            unlink(name);
    }
    std::signal(number, SIG_DFL);
    std::raise(number);
}

bool CatchEndingSignals()
{
    for (const int number : kEndingSignals)
    {
        // Only where the default is in effect: what the caller ignores, as nohup does, or handles itself stays so.
        struct sigaction current = {};
        if (sigaction(number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
            current.sa_handler == SIG_DFL)
            std::signal(number, RemoveAndEnd);
    }
    return true;
}
} // namespace

VRemovalOnSignal::VRemovalOnSignal(std::string file) : mFile(std::move(file)), mSlot(sFiles.size())
{
    // Without a file the handler does what the default would, so it stays.
    [[maybe_unused]] static const bool caught = CatchEndingSignals();
    for (size_t slot = 0; slot < sFiles.size(); ++slot)
    {
        const char* free = nullptr;
        if (sFiles[slot].compare_exchange_strong(free, mFile.c_str()))
        {
            mSlot = slot;
            return;
        }
    }
}

VRemovalOnSignal::~VRemovalOnSignal()
{
    if (mSlot < sFiles.size())
        sFiles[mSlot] = nullptr;
}
