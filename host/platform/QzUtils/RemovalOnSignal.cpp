#include "QzUtils/RemovalOnSignal.h"

#include "QzUtils/EndingSignals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string_view>
#include <utility>

namespace
{
/// Guards the list. Whoever changes it holds the ending signals off in its own thread, so the handler never waits for
/// its own thread, only for another one's few steps.
constinit std::atomic_flag sLocked;

/// The text is renewed more often than files are made, and holding the signals off would take two calls of the system
/// each time. So a new text is published whole, and one that the handler may read is never freed: once the handler has
/// begun, no text is.
constinit std::atomic<std::string*> sText = nullptr;
constinit std::atomic<bool> sbEnding = false;

void Lock()
{
    while (sLocked.test_and_set(std::memory_order_acquire))
    {
    }
}

void Unlock()
{
    sLocked.clear(std::memory_order_release);
}

/// The list may be changed while it lives.
class VChange
{
public:
    VChange() { Lock(); }
    ~VChange() { Unlock(); }
    VChange(const VChange&) = delete;
    VChange& operator=(const VChange&) = delete;

private:
    /// Taken before the lock and given back after it.
    VHeldEndingSignals mHeld;
};

void WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty())
    {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count < 0 && errno != EINTR)
            return;
        text.remove_prefix(count < 0 ? 0 : static_cast<size_t>(count));
    }
}

void RemoveAndEnd(int number);

bool CatchEndingSignals()
{
    struct sigaction caught = {};
    caught.sa_handler = RemoveAndEnd;
    // No other ending signal comes into the handler, which would wait for itself.
    caught.sa_mask = EndingSignalSet();
    caught.sa_flags = SA_RESTART;
    for (const int number : kEndingSignals)
    {
        // Only where the default is in effect: what the caller ignores, as nohup does, or handles itself stays so.
        struct sigaction current = {};
        if (sigaction(number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
            current.sa_handler == SIG_DFL)
            sigaction(number, &caught, nullptr);
    }
    return true;
}

void CatchEndingSignalsOnce()
{
    // Without a file or a text the handler does what the default would, so it stays.
    [[maybe_unused]] static const bool caught = CatchEndingSignals();
}
} // namespace

/// The files to remove, in a list of the objects that name them.
struct TRemovals
{
    static void Add(VRemovalOnSignal& removal)
    {
        const VChange change;
        removal.mNext = sFirst;
        if (sFirst)
            sFirst->mPrevious = &removal;
        sFirst = &removal;
    }

    static void Drop(VRemovalOnSignal& removal)
    {
        const VChange change;
        if (removal.mPrevious)
            removal.mPrevious->mNext = removal.mNext;
        else
            sFirst = removal.mNext;
        if (removal.mNext)
            removal.mNext->mPrevious = removal.mPrevious;
    }

    /// Keeps the list locked: the program ends.
    static void RemoveAll()
    {
        Lock();
        for (const VRemovalOnSignal* removal = sFirst; removal; removal = removal->mNext)
            unlink(removal->mFile.c_str());
    }

    static constinit inline VRemovalOnSignal* sFirst = nullptr;
};

namespace
{
void RemoveAndEnd(int number)
{
    TRemovals::RemoveAll();
    sbEnding = true;
    if (const std::string* const text = sText)
        WriteAll(STDERR_FILENO, *text);
    // The default ends the program at once, while the other ending signals are still held off.
    std::signal(number, SIG_DFL);
    sigset_t self;
    sigemptyset(&self);
    sigaddset(&self, number);
    pthread_sigmask(SIG_UNBLOCK, &self, nullptr);
    std::raise(number);
}
} // namespace

VRemovalOnSignal::VRemovalOnSignal(std::string file) : mFile(std::move(file))
{
    CatchEndingSignalsOnce();
    TRemovals::Add(*this);
}

VRemovalOnSignal::~VRemovalOnSignal()
{
    TRemovals::Drop(*this);
}

void SetTextOnEndingSignal(std::string text)
{
    if (!text.empty())
        CatchEndingSignalsOnce();
    std::string* const old = sText.exchange(text.empty() ? nullptr : new std::string(std::move(text)));
    if (!sbEnding)
        delete old;
}
