/*
 * Takes the lines of a stored section apart token by token and composes such lines. Each line read
 * gets its own mPosition, which moves only forward, so tokens must be taken in the order in which
 * they were stored.
 */
#include "ANLYZ/FlexRay/ChipConfig/SectionText.h"

#include "QzFrameworks/Persistence/Persistency.h"
#include "QzUtils/Format.h"

#include <locale>
#include <string_view>

namespace
{
constexpr std::string_view kBlanks = " \t";
} // namespace

VSectionLine VSectionLine::Fetch()
{
    if (!VPersistency::ReadLine())
        throw TSectionIncomplete{};
    VPersistency::AssertNotBinary();
    return VSectionLine(VPersistency::GetBuffer());
}

void VSectionLine::SkipLines(int32_t count)
{
    // A count of 0 or less skips nothing, as when the token was no number.
    for (; count > 0; --count)
        Fetch();
}

void VSectionLine::SkipCountedLines()
{
    SkipLines(Fetch().Number());
}

void VSectionLine::SkipBlanks()
{
    mPosition = std::min(mText.find_first_not_of(kBlanks, mPosition), mText.size());
}

void VSectionLine::SkipSeparator()
{
    if (mPosition > 0 && mPosition < mText.size() && kBlanks.find(mText[mPosition]) != kBlanks.npos)
        ++mPosition;
}

std::string VSectionLine::Word()
{
    SkipBlanks();
    const size_t begin = mPosition;
    mPosition = std::min(mText.find_first_of(kBlanks, begin), mText.size());
    return mText.substr(begin, mPosition - begin);
}

VSectionLine& VSectionLine::Skip(int count)
{
    for (; count > 0; --count)
        Word();
    return *this;
}

uint32_t VSectionLine::Hexadecimal()
{
    return static_cast<uint32_t>(std::strtoull(Word().c_str(), nullptr, 16));
}

std::string VSectionLine::CountedText()
{
    const auto length = Number<size_t>();
    SkipSeparator();
    // Comparing with what remains avoids adding length to mPosition, which could overflow: a
    // stored -1 becomes the largest size_t and gives an empty text.
    if (length > mText.size() - mPosition)
        return {};
    mPosition += length;
    return mText.substr(mPosition - length, length);
}

std::string VSectionLine::Rest()
{
    SkipSeparator();
    std::string rest = mText.substr(mPosition);
    mPosition = mText.size();
    // For a text of blanks only, npos + 1 is 0, and everything is erased.
    rest.erase(rest.find_last_not_of(kBlanks) + 1);
    return rest;
}

VSectionText::VSectionText()
{
    // A global locale could put group separators into numbers, and 1000 would no longer read back
    // as one number.
    mStream.imbue(std::locale::classic());
}

std::string VSectionText::Hexadecimal(uint32_t value)
{
    return value == 0 ? "0" : Sprintf("0x%x", value);
}

std::string VSectionText::CountedText(const std::string& text)
{
    return std::to_string(text.size()) + ' ' + text;
}
