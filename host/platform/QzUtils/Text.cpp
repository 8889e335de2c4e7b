#include "QzUtils/Text.h"

#include <algorithm>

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
    constexpr std::u16string_view kSpecials = u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
    static_assert(kSpecials.size() == 32);
    return c >= kFirstSpecial && c < kFirstSpecial + kSpecials.size() ? kSpecials[c - kFirstSpecial] : c;
}
} // namespace

size_t CopyText(std::span<char> buffer, std::string_view text)
{
    if (buffer.empty())
        return 0;
    const size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = '\0';
    return length;
}

std::string_view TextOf(std::span<const char> field)
{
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

std::string ToUtf8(std::string_view windows1252)
{
    std::string utf8;
    utf8.reserve(windows1252.size());
    for (const char c : windows1252)
    {
        const char16_t code = CodePointOf(static_cast<unsigned char>(c));
        if (code < 0x80)
        {
            utf8 += c;
            continue;
        }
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
    }
    return utf8;
}
