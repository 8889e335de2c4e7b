/*
 * Handles text without regard to the locale: bounded copies into fixed fields, ASCII case folding,
 * and conversion from Windows-1252 to UTF-8. The conversion alternates between copying a run of
 * ASCII and encoding the one character that ended it.
 */
#include "QzUtils/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
char LowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char16_t CodePointOf(unsigned char c)
{
    // Only these 32 places differ from ISO 8859-1.
    constexpr unsigned char kFirstSpecial = 0x80;
    // The index is the byte minus 0x80. The five bytes that Windows-1252 leaves undefined, such as
    // 0x81, become U+FFFD.
    constexpr std::u16string_view kSpecials = u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
    static_assert(kSpecials.size() == 32);
    return c >= kFirstSpecial && c < kFirstSpecial + kSpecials.size() ? kSpecials[c - kFirstSpecial] : c;
}
/// Most texts are ASCII throughout, so eight bytes are tested at a time.
size_t AsciiPrefixLength(std::string_view text)
{
    constexpr uint64_t kHighBits = 0x8080808080808080;
    size_t length = 0;
    for (uint64_t word = 0; length + sizeof word <= text.size(); length += sizeof word)
    {
        // The text may start at any address, so the word is copied rather than read through a cast
        // pointer.
        std::memcpy(&word, text.data() + length, sizeof word);
        if (word & kHighBits)
            break;
    }
    // Finds the exact place within the word that stopped the loop above, and covers the last bytes
    // that do not fill a word.
    while (length < text.size() && !(text[length] & 0x80))
        ++length;
    return length;
}
} // namespace

size_t CopyText(std::span<char> buffer, std::string_view text)
{
    // Without this check, size() - 1 would wrap round to a huge length. An empty buffer gets no
    // terminator either.
    if (buffer.empty())
        return 0;
    const size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = '\0';
    return length;
}

std::string_view TextOf(std::span<const char> field)
{
    // A field without a terminator is taken in full. The view refers to the field's own memory and
    // must not outlive it.
    return {field.begin(), std::find(field.begin(), field.end(), '\0')};
}

bool EqualsNoCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, {}, LowerCase, LowerCase);
}

std::string ToLowerCase(std::string text)
{
    std::ranges::transform(text, text.begin(), LowerCase);
    return text;
}

void AppendUtf8(std::string& utf8, std::string_view windows1252)
{
    while (!windows1252.empty())
    {
        // Most texts are ASCII, which stays as it is, so it is copied a run at a time.
        const size_t asciiLength = AsciiPrefixLength(windows1252);
        utf8.append(windows1252.substr(0, asciiLength));
        if (asciiLength == windows1252.size())
            return;

        const char16_t code = CodePointOf(static_cast<unsigned char>(windows1252[asciiLength]));
        // The code is at least 0x80 here, so two or three bytes are enough: 0xE9 becomes C3 A9,
        // and 0x80, the euro sign U+20AC, becomes E2 82 AC.
        if (code < 0x800)
        {
            utf8 += static_cast<char>(0xC0 | code >> 6);
        }
        else
        {
            utf8 += static_cast<char>(0xE0 | code >> 12);
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
        windows1252.remove_prefix(asciiLength + 1);
    }
}

std::string ToUtf8(std::string_view windows1252)
{
    std::string utf8;
    utf8.reserve(windows1252.size());
    AppendUtf8(utf8, windows1252);
    return utf8;
}
