#include "app/Terminal.h"

#include "QzUtils/Output.h"
#include "QzUtils/Text.h"
#include "app/Error.h"

#include <cerrno>
#include <ostream>
#include <utility>

VTerminal::VTerminal(std::ostream& stream) : VTerminal(stream, stream) {}

VTerminal::VTerminal(std::ostream& stream, std::ostream& errors) : mStream(stream), mErrors(errors)
{
    SetFileWarnings([this](const std::string& file, std::string_view problem)
                    { Warn(VFileError(file, std::string(problem)).what()); });
    SetOutputWindow(
        [this](Severity, std::string_view text, bool newLine)
        {
            if (newLine)
                EndOpenLine();
            mStream << ToUtf8(text);
            mbLineOpen = true;
        });
}

VTerminal::~VTerminal()
{
    SetOutputWindow({});
    SetFileWarnings({});
    EndOpenLine();
}

void VTerminal::PrintLine(std::string_view text)
{
    EndOpenLine();
    mUtf8.clear();
    AppendUtf8(mUtf8, text.substr(0, text.find_last_not_of(' ') + 1));
    mUtf8 += '\n';
    mStream.write(mUtf8.data(), std::ssize(mUtf8));
}

void VTerminal::Warn(std::string_view line)
{
    mErrors << kProgramName << ": warning: " << line << '\n';
}

void VTerminal::Flush()
{
    if (!mStream.flush())
        throw VFileError::CannotWrite("the standard output", errno);
}

void VTerminal::EndOpenLine()
{
    if (std::exchange(mbLineOpen, false))
        mStream << '\n';
}
