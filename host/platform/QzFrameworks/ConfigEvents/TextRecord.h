#pragma once

#include "QzFrameworks/ConfigEvents/VConfigEvent.h"

#include <iomanip>
#include <istream>
#include <ostream>

/// The tokens of the text records of configuration events.
namespace TextRecord
{

/// Writes each token with a blank behind it.
template <class... Tokens>
void Write(std::ostream& stream, const Tokens&... tokens)
{
    ((stream << tokens << ' '), ...);
}

/// True when every token was read; the stream may end right behind the last.
template <class... Tokens>
bool Read(std::istream& stream, Tokens&&... tokens)
{
    return !(stream >> ... >> tokens).fail();
}

/// Empty when there is none.
inline std::string ReadToken(std::istream& stream)
{
    std::string token;
    stream >> token;
    return token;
}

constexpr int kBadVersion = -1;

/// The number of the version token, "V0" to "V9", if it lies in the given range.
inline int ReadVersion(std::istream& stream, int first, int last)
{
    const std::string token = ReadToken(stream);
    const int version = token.size() == 2 && token[0] == 'V' ? token[1] - '0' : kBadVersion;
    return version >= first && version <= last ? version : kBadVersion;
}

/// A name is a bare token. One that would not read back as such, an empty one above all, is put in quotes.
inline void WriteName(std::ostream& stream, const std::string& name)
{
    if (name.empty() || name.find_first_of("\" \t\r\n") != std::string::npos)
        Write(stream, std::quoted(name));
    else
        Write(stream, name);
}

inline bool ReadName(std::istream& stream, std::string& name)
{
    return Read(stream, std::quoted(name));
}

/// Gives the new event its owner and lets it read its record; null when that fails.
template <class Event>
std::unique_ptr<Event> ReadNew(std::unique_ptr<Event> event, std::istream& stream, VConfEventOwnerInterface* owner)
{
    event->SetOwner(owner);
    return event->ReadObject(stream) ? std::move(event) : nullptr;
}

} // namespace TextRecord
