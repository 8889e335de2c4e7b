#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

/// Gives a program its input through a pipe that a writer fills once and closes, as a shell's `cat` would. A reader
/// that opens the input a second time finds no writer and waits for ever, so a test that meets it hangs until the
/// test's time limit ends it.
class VPipeWriter
{
public:
    /// Into a FIFO of that name, which the writer opens when the program does.
    VPipeWriter(const std::string& fifo, std::string bytes) : mFifo(fifo), mBytes(std::move(bytes))
    {
        if (mkfifo(mFifo.c_str(), 0600) != 0)
            throw std::system_error(errno, std::generic_category(), mFifo);
        Start();
        mThread = std::thread(
            [this]
            {
                const int descriptor = open(mFifo.c_str(), O_WRONLY | O_CLOEXEC);
                mbOpened = true;
                WriteAll(descriptor);
            });
    }

    /// Into a pipe whose read end the program gets as the file `GetName`.
    explicit VPipeWriter(std::string bytes) : mBytes(std::move(bytes))
    {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::system_error(errno, std::generic_category(), "a pipe");
        mReadEnd = ends[0];
        fcntl(ends[1], F_SETFD, FD_CLOEXEC);
        mFifo = "/dev/fd/" + std::to_string(mReadEnd);
        Start();
        mbOpened = true;
        mThread = std::thread([this, writeEnd = ends[1]] { WriteAll(writeEnd); });
    }

    ~VPipeWriter()
    {
        // A FIFO that the program never opened would hold the writer; a reader of a moment lets it go.
        if (!mbOpened)
            close(open(mFifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (mReadEnd >= 0)
            close(mReadEnd);
        mThread.join();
    }

    VPipeWriter(const VPipeWriter&) = delete;
    VPipeWriter& operator=(const VPipeWriter&) = delete;

    const std::string& GetName() const { return mFifo; }

private:
    /// A reader that stops early ends the writing with `EPIPE`, not with the signal.
    static void Start() { std::signal(SIGPIPE, SIG_IGN); }

    void WriteAll(int descriptor) const
    {
        for (std::string_view rest = mBytes; descriptor >= 0 && !rest.empty();)
        {
            const ssize_t written = write(descriptor, rest.data(), rest.size());
            if (written <= 0)
                break;
            rest.remove_prefix(static_cast<size_t>(written));
        }
        if (descriptor >= 0)
            close(descriptor);
    }

    std::string mFifo;
    std::string mBytes;
    int mReadEnd = -1;
    std::atomic<bool> mbOpened = false;
    std::thread mThread;
};
