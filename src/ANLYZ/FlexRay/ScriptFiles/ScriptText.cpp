/*
 * Takes scripts apart into lines, pieces and numbers, and writes the opening part that scripts
 * share. When reading, a caller gets lines from ReadScriptLines, picks one with IsStatement, cuts
 * it with SplitStatement and converts single pieces with the Parse functions. The pieces are views
 * into the line, which therefore has to outlive them. When writing, text passes through
 * WriteScriptText, which supplies the carriage returns, so the templates here use bare line feeds.
 */
#include "ANLYZ/FlexRay/ScriptFiles/ScriptText.h"

#include "QzUtils/Files.h"
#include "QzUtils/Format.h"
#include "QzUtils/Product.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <ostream>

namespace
{
constexpr size_t kMaxLineLength = 998;

// Takes six strings in the order that WriteScriptComment passes them. The date and the legal
// notice bring their own line feeds, which is why "//" follows them directly; an empty notice
// leaves just that "//" line.
constexpr char kComment[] = R"(/* ------------------------------------------------------------------------
//
// %s File
//
// ------------------------------------------------------------------------
//
// Filename:    %s
// Date:        %s//
// %s%s
%s//
// ATTENTION:
// The buffer configurations are not included into this file!
//
// Disclaimer:
// It is the responsibility of the user to test this code according to
// the intended purpose.
// Norvex does not warrant or assume any legal liability or responsibility
// for the accuracy, completeness, or use of this file.
//
// ------------------------------------------------------------------------ */
)";

/// Drops what a stream accepts before a number and `from_chars` does not.
std::string_view NumberStart(std::string_view text)
{
    // For blank text the search finds nothing, and the minimum then removes the whole text instead
    // of running past its end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text.substr(text.starts_with('+') ? 1 : 0);
}

/// With its line feed.
std::string LocalTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // asctime_r needs room for 26 characters. If the local time is not available, the line feed
    // set here still ends the date line of the comment.
    char text[26] = "\n";
    if (localtime_r(&now, &local))
        asctime_r(&local, text);
    return text;
}
} // namespace

std::optional<std::vector<std::string>> ReadScriptLines(const NPathUtils::VPath& path)
{
    const auto content = ReadWholeFile(path, kMaxScriptBytes);
    // A file that cannot be read gives nothing, whereas an empty file gives an empty list.
    if (!content)
        return std::nullopt;
    return SplitScriptLines(*content);
}

std::vector<std::string> SplitScriptLines(std::string_view content)
{
    std::vector<std::string> lines;
    // Blank lines are kept, but a final line feed adds none: "a\n\nb\n" gives "a", "" and "b".
    for (std::string_view rest = content; !rest.empty();)
    {
        std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may lack a line feed, and the minimum then keeps the step within the text.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line.substr(0, kMaxLineLength));
    }
    return lines;
}

bool IsStatement(std::string_view line, std::string_view name)
{
    // This is a prefix test, so a longer name that begins the same way also matches. Leading
    // blanks prevent a match.
    return EqualsNoCase(line.substr(0, name.size()), name);
}

std::vector<std::string_view> SplitStatement(std::string_view line)
{
    std::vector<std::string_view> pieces;
    for (auto separator = std::find(line.begin(), line.end(), '('); separator != line.end();)
    {
        const auto begin = separator + 1;
        separator = std::find_if(begin, line.end(), IsStatementSeparator);
        // Empty arguments are left out, so the pieces after one move up: "F(,5)" has "5" as its
        // first piece.
        if (separator != begin)
            pieces.emplace_back(begin, separator);
    }
    return pieces;
}

std::optional<int32_t> ParseStatementInteger(std::string_view piece, int base)
{
    // The prefix may stand anywhere in the piece; what comes before it is dropped, and base 16
    // replaces the caller's base.
    for (const std::string_view prefix : {"0x", "0X"})
    {
        if (const size_t position = piece.find(prefix); position != std::string_view::npos)
        {
            piece.remove_prefix(position + prefix.size());
            base = 16;
            break;
        }
    }
    piece = NumberStart(piece);

    int64_t value = 0;
    const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value, base);
    // The 64-bit value leaves room for both the signed and the unsigned 32-bit range. 0xFFFFFFFF
    // is accepted and comes back as -1, while 0x100000000 is refused. Text after the number is
    // ignored.
    if (result.ec != std::errc() || value < INT32_MIN || value > UINT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<double> ParseStatementDouble(std::string_view piece)
{
    piece = NumberStart(piece);
    double value = 0;
    // from_chars also accepts "inf" and "nan", hence the separate test for a finite value.
    if (std::from_chars(piece.data(), piece.data() + piece.size(), value).ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void WriteScriptText(std::ostream& stream, std::string_view text)
{
    for (const char character : text)
    {
        // The text must not contain CR LF already, or the carriage return would be doubled.
        if (character == '\n')
            stream.put('\r');
        stream.put(character);
    }
}

void WriteScriptComment(std::ostream& stream, std::string_view extension, std::string_view fileName,
                        std::string_view legalNotice)
{
    WriteScriptText(stream, Sprintf(kComment, extension, fileName, LocalTimeText(), GetProductLine(true),
                                    GetProductDistribVersion(), legalNotice));
}

void WriteScriptVersion(std::ostream& stream, std::string_view extension, uint32_t checkValue)
{
    // The check value is written in lower-case hexadecimal without padding: 42 becomes
    // CHECKMVR(0x2a).
    WriteScriptText(stream, Sprintf("\n"
                                    "/* --- %s Version --- */\n"
                                    "COMMENT32(0x00000003, 0x6000);\n"
                                    "\n"
                                    "/* --- MVR --- */\n"
                                    "CHECKMVR(0x%x);\n"
                                    "\n",
                                    extension, checkValue));
}
