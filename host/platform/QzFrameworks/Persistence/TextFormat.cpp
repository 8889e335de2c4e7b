#include "QzFrameworks/Persistence/TextFormat.h"

#include "QzFrameworks/Persistence/Persistency.h"

namespace PersistencyText
{
namespace
{
constexpr char kEscape = '\\';
constexpr std::string_view kEscaped = "\\\n\r";
constexpr std::string_view kEscapeLetters = "\\nr";
} // namespace

LineKind KindOf(std::string_view line)
{
    if (line.starts_with(kEscape))
        return LineKind::kData;
    if (line.starts_with(kFooterPrefix))
        return LineKind::kFooter;
    if (line.ends_with(kHeaderSuffix))
        return LineKind::kHeader;
    if (line == kNullLine)
        return LineKind::kNullObject;
    return line == gEndOfInterfaceSectionMark ? LineKind::kInterfaceSectionEnd : LineKind::kData;
}

std::string EncodeData(std::string_view data)
{
    if (KindOf(data) == LineKind::kData && !data.starts_with(kEscape) && data.find_first_of("\n\r") == data.npos)
        return std::string(data);

    std::string line(1, kEscape);
    for (const char character : data)
    {
        if (const size_t index = kEscaped.find(character); index != kEscaped.npos)
            line += {kEscape, kEscapeLetters[index]};
        else
            line += character;
    }
    return line;
}

std::string DecodeData(std::string_view line)
{
    if (!line.starts_with(kEscape))
        return std::string(line);

    std::string data;
    for (size_t i = 1; i < line.size(); ++i)
    {
        const size_t index = line[i] == kEscape && i + 1 < line.size() ? kEscapeLetters.find(line[i + 1]) : line.npos;
        data += index == line.npos ? line[i] : kEscaped[index];
        i += index != line.npos;
    }
    return data;
}
} // namespace PersistencyText
