#pragma once

#include "QzFrameworks/Persistence/FileVersion.h"
#include "app/Commands/CommandLine.h"

#include <cstdint>
#include <string>
#include <vector>

class VTerminal;

/// What `measure` and `replay` have in common. An empty file name stands for an option that was not given.
struct TAnalysisOptions
{
    std::string mSetupFile;
    bool mbSignals = false;
    bool mbQuiet = false;
};

struct TMeasureOptions : TAnalysisOptions
{
    uint64_t mCycleCount = 8;
    std::string mLogFile;
    std::string mLoadFile;
    std::string mSaveFile;
    TFileVersion mFileVersion = kCurrentFileVersion;
};

struct TReplayOptions : TAnalysisOptions
{
    std::string mLogFile;
};

// Both throw `VFileError`, and add the warnings of the set-up to `warnings` once it is read.
ExitCode RunMeasure(const TMeasureOptions& options, std::vector<std::string>& warnings, VTerminal& terminal);
ExitCode RunReplay(const TReplayOptions& options, std::vector<std::string>& warnings, VTerminal& terminal);
