#pragma once

#include <csignal>

/// The signals whose default ends the program and which come from outside it, not from a fault of its own.
inline constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM,
                                         SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGXFSZ};

/// The same as a set, for masks.
sigset_t EndingSignalSet();

/// While it lives, the ending signals wait in this thread; they arrive when it ends. For steps that must not be cut
/// in two.
class VHeldEndingSignals
{
public:
    VHeldEndingSignals();
    ~VHeldEndingSignals();
    VHeldEndingSignals(const VHeldEndingSignals&) = delete;
    VHeldEndingSignals& operator=(const VHeldEndingSignals&) = delete;

    /// Whether one has come meanwhile that will arrive at the end and is not ignored.
    bool HasOneCome() const;

private:
    sigset_t mUsualMask;
};
