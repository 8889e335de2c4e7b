#include "QzUtils/Output.h"

#include "QzUtils/Immortal.h"

namespace
{
struct TOutput
{
    OutputWindow mWindow;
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
