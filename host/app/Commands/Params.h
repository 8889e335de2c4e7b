#pragma once

#include "app/Commands/CommandLine.h"

#include <string>

class VTerminal;

struct TParamsOptions
{
    /// A register script when it ends in ".chi", else a parameter script.
    std::string mInputFile;
    // Empty for no export.
    std::string mFpiFile;
    std::string mChiFile;
    bool mbCheck = false;
};

/// Lists the parameters that follow from a script, exports them and checks them. Throws `VFileError`.
ExitCode RunParams(const TParamsOptions& options, VTerminal& terminal);
