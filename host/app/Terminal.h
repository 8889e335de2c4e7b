#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

inline constexpr char kProgramName[] = "flexray-host";

/// Where the program prints. For as long as it lives it is also the host's output window, and the place of the
/// warnings about files, which go to the errors apart from the tables and at once, each on a line marked "warning".
class VTerminal
{
public:
    /// The warnings go to the same stream.
    explicit VTerminal(std::ostream& stream);
    VTerminal(std::ostream& stream, std::ostream& errors);
    ~VTerminal();
    VTerminal(const VTerminal&) = delete;
    VTerminal& operator=(const VTerminal&) = delete;

    /// Prints a Windows-1252 text as a line of its own, without trailing blanks.
    void PrintLine(std::string_view text);
    /// Shows at once a line that names a file and what is wrong with it, on the errors and marked as a warning.
    void Warn(std::string_view line);
    /// Throws `VFileError` when something could not be written.
    void Flush();

private:
    void EndOpenLine();

    std::ostream& mStream;
    std::ostream& mErrors;
    /// The output window's last line, to which more text may come.
    bool mbLineOpen = false;
    /// Kept from line to line, so that printing a line allocates nothing.
    std::string mUtf8;
};
