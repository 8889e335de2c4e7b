#pragma once

#include "QzFrameworks/Persistence/FileVersion.h"
#include "app/Commands/CommandLine.h"

#include <cstdint>
#include <string>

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

// Both throw `VFileError`.
ExitCode RunMeasure(const TMeasureOptions& options, VTerminal& terminal);
ExitCode RunReplay(const TReplayOptions& options, VTerminal& terminal);
