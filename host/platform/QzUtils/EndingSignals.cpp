/*
 * Blocks the ending signals in the calling thread and later restores the mask found before, so an
 * object must end in the thread that made it. With nested objects, the signals stay blocked until
 * the outermost ends.
 */
#include "QzUtils/EndingSignals.h"

sigset_t EndingSignalSet()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int number : kEndingSignals)
        sigaddset(&ending, number);
    return ending;
}

VHeldEndingSignals::VHeldEndingSignals()
{
    const sigset_t ending = EndingSignalSet();
    pthread_sigmask(SIG_BLOCK, &ending, &mUsualMask);
}

VHeldEndingSignals::~VHeldEndingSignals()
{
    pthread_sigmask(SIG_SETMASK, &mUsualMask, nullptr);
}

bool VHeldEndingSignals::HasOneCome() const
{
    sigset_t pending;
    if (sigpending(&pending) != 0)
        return false;
    for (const int number : kEndingSignals)
    {
        struct sigaction current = {};
        // With `SA_SIGINFO` the handler is in `sa_sigaction`, so `sa_handler` is compared only
        // without it.
        if (sigismember(&pending, number) == 1 && sigismember(&mUsualMask, number) == 0 &&
            sigaction(number, nullptr, &current) == 0 &&
            ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_IGN))
            return true;
    }
    return false;
}
