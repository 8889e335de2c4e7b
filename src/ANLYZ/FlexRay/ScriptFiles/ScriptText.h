#pragma once

#include "QzUtils/Path.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What FPI parameter scripts and CHI register scripts have in common: a statement on each line, as in
// `SETPARAM(0x00002710, 0x000F); /* comment */`.

/// A script has a statement for each of some 200 parameters or registers, of which a line keeps 998 characters; this
/// is room for a thousand such lines.
constexpr size_t kMaxScriptBytes = size_t{1} << 20;

/// The first 998 characters of every line, without the line end; nothing when the file cannot be read or is larger
/// than `kMaxScriptBytes`.
std::optional<std::vector<std::string>> ReadScriptLines(const NPathUtils::VPath& path);
/// The same for a script that the caller has read.
std::vector<std::string> SplitScriptLines(std::string_view content);

/// Whether the line begins with the name, in either case.
bool IsStatement(std::string_view line, std::string_view name);

constexpr bool IsStatementSeparator(char character)
{
    return character == '(' || character == ')' || character == ',';
}

/// The non-empty pieces into which the separators cut the line from its first "(" on.
std::vector<std::string_view> SplitStatement(std::string_view line);

/// The 32-bit number, signed or not, that follows a "0x" in the piece, or else begins it in the given base.
std::optional<int32_t> ParseStatementInteger(std::string_view piece, int base);
/// The finite number that begins the piece.
std::optional<double> ParseStatementDouble(std::string_view piece);

/// Writes the text with CR LF for every line feed.
void WriteScriptText(std::ostream& stream, std::string_view text);
/// The comment that opens a script, up to its closing line. The notice is made of whole lines.
void WriteScriptComment(std::ostream& stream, std::string_view extension, std::string_view fileName,
                        std::string_view legalNotice = {});
/// The lines after the comment: the script's version, and the statement that names the controller or file version.
void WriteScriptVersion(std::ostream& stream, std::string_view extension, uint32_t checkValue);
