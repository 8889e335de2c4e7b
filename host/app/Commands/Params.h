#pragma once

#include "app/Commands/CommandLine.h"

#include <string>

class VTerminal;

struct TParamsOptions
{
    std::string mInputFile;
    /// Empty for no export.
    std::string mFpiFile;
    bool mbCheck = false;
};

/// Lists the parameters that follow from a script, exports them and checks them. Throws `VFileError`.
ExitCode RunParams(const TParamsOptions& options, VTerminal& terminal);
