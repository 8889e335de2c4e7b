#pragma once

#include <iosfwd>
#include <string>
#include <vector>

enum ExitCode : int
{
    kExitSuccess = 0,
    kExitCheckFailed = 1,
    /// A wrong command line, or a file that cannot be used.
    kExitError = 2,
};

/// Runs the program. The arguments do not include the program's name.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);
