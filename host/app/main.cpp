#include "QzUtils/Singletons.h"
#include "app/Commands/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

namespace
{
/// A file that the program opens must not take the place of a closed standard stream, or what is printed would go
/// into it. The stand-in is read-only, so that printing fails as it would have.
bool FillClosedStandardStreams()
{
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    {
        // The lowest free number is this one.
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF && open("/dev/null", O_RDONLY) != descriptor)
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (!FillClosedStandardStreams())
    {
        std::cerr << "flexray-host: /dev/null: cannot be read: " << std::strerror(errno) << '\n';
        return kExitError;
    }
    // A limit on the size of files is a failed write, as a full disk is.
    std::signal(SIGXFSZ, SIG_IGN);

    const int exitCode = RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
    NSingletons::DestroySingletons();
    return exitCode;
}
