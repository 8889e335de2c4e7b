#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The host shows numbers in hexadecimal.
extern bool gIsHex;

inline constexpr const char* gFlexRayShortName = "FR";
inline constexpr const char* gFlexRayLongName = "FlexRay";

/// Writes a text into a buffer from its start. The text is always terminated; what does not fit is dropped.
class VTraceString
{
public:
    explicit VTraceString(std::span<char> buffer);
    VTraceString(const VTraceString&) = delete;
    VTraceString& operator=(const VTraceString&) = delete;

    VTraceString& operator<<(std::string_view text);
    /// In the host's number base, padded with blanks on the left.
    VTraceString& AppendNumber(uint32_t number, int minWidth = 0);

    std::string_view View() const { return {mBuffer.data(), mLength}; }
    bool IsEmpty() const { return mLength == 0; }
    bool IsFull() const { return mLength + 1 >= mBuffer.size(); }

private:
    VTraceString& AppendBlanks(size_t count);

    std::span<char> mBuffer;
    size_t mLength = 0;
};

struct TTraceCellBuffer
{
    char mCharacters[512];
};

/// A trace string with a buffer of its own, of the size of one cell.
class VTraceCellString : private TTraceCellBuffer, public VTraceString
{
public:
    VTraceCellString() : VTraceString(mCharacters) {}
};

/// Starts the one-line text of an event, which takes at most 64000 characters of the buffer.
VTraceString PrepareBuff(std::span<char> buffer);
/// Appends the time with which such a text begins.
void printTimeNew(VTraceString& text, int64_t timeNS);

std::string FormatTime(double seconds);
