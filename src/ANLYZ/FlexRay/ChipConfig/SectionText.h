#pragma once

#include "QzUtils/Tokens.h"

#include <sstream>
#include <string>

// The text conventions of a chip-configuration section, in all its layouts.

/// Thrown when a section ends before its layout does.
struct TSectionIncomplete
{
};

/// One line, taken token by token. A token that is missing or is no number reads as 0.
class VSectionLine
{
public:
    explicit VSectionLine(std::string text) : mText(std::move(text)) {}

    /// The next line of the configuration; throws TSectionIncomplete when there is none.
    static VSectionLine Fetch();
    static void SkipLines(int32_t count);
    /// A line with a count, and that many lines.
    static void SkipCountedLines();

    std::string Word();
    VSectionLine& Skip(int count = 1);
    /// Cut to the type, so -1 and 4294967295 are the same 32 bits.
    template <class Integer = int32_t>
    Integer Number()
    {
        return static_cast<Integer>(LeadingInteger<int64_t>(Word()));
    }
    bool Flag() { return Number<bool>(); }
    template <class... Integers>
    VSectionLine& Read(Integers&... values)
    {
        ((values = Number<Integers>()), ...);
        return *this;
    }
    uint32_t Hexadecimal();
    /// A length, one blank and that many characters; empty when the line does not hold them.
    std::string CountedText();
    /// The rest of the line without its trailing blanks, and after a token without the one blank that follows it.
    std::string Rest();

private:
    void SkipBlanks();
    /// A text may begin with blanks of its own, so only the blank that ends the token before it is passed over.
    void SkipSeparator();

    std::string mText;
    size_t mPosition = 0;
};

/// A section that is being composed. Stored files depend on which lines end with a blank.
class VSectionText
{
public:
    VSectionText();

    template <class First, class... Rest>
    void Line(const First& first, const Rest&... rest)
    {
        mStream << first;
        ((mStream << ' ' << rest), ...);
        mStream << '\n';
    }
    template <class... Tokens>
    void PaddedLine(const Tokens&... tokens)
    {
        Line(tokens..., "");
    }

    static std::string Hexadecimal(uint32_t value);
    static std::string CountedText(const std::string& text);

    /// For the embedded blocks.
    std::ostream& Stream() { return mStream; }
    std::string GetText() const { return mStream.str(); }

private:
    std::ostringstream mStream;
};
