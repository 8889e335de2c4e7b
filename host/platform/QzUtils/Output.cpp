#include "QzUtils/Output.h"

#include "QzUtils/Immortal.h"

namespace
{
struct TOutput
{
    OutputWindow mWindow;
    FileWarnings mFileWarnings;
};
} // namespace

void WriteOutput(Severity severity, std::string_view text, bool newLine)
{
    if (const OutputWindow& window = Immortal<TOutput>().mWindow)
        window(severity, text, newLine);
}

void SetOutputWindow(OutputWindow window)
{
    Immortal<TOutput>().mWindow = std::move(window);
}

void WriteFileWarning(const std::string& file, std::string_view problem)
{
    if (const FileWarnings& warnings = Immortal<TOutput>().mFileWarnings)
        warnings(file, problem);
    else
        WriteOutput(Severity::kWarning, file + ": " + std::string(problem));
}

void SetFileWarnings(FileWarnings warnings)
{
    Immortal<TOutput>().mFileWarnings = std::move(warnings);
}
