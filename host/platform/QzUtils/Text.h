#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// Copies as much of the text as fits before a terminator, and returns the number of characters copied.
size_t CopyText(std::span<char> buffer, std::string_view text);

/// The text in a fixed field, which need not be terminated.
std::string_view TextOf(std::span<const char> field);

/// Compares without regard to the case of ASCII letters.
bool EqualsNoCase(std::string_view left, std::string_view right);
/// Changes ASCII letters only.
std::string ToLowerCase(std::string text);

/// Texts are Windows-1252 in the module and in its files, and UTF-8 on the terminal.
std::string ToUtf8(std::string_view windows1252);
/// Appends the text, converted as `ToUtf8` does.
void AppendUtf8(std::string& utf8, std::string_view windows1252);
