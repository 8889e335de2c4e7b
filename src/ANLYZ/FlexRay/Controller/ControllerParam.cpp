#include "ANLYZ/FlexRay/Controller/ControllerParam.h"

#include <istream>
#include <ostream>
#include <utility>

namespace
{

constexpr int32_t kRecordMarker = 1;

std::string ReadDescription(std::istream& stream, int32_t length)
{
    std::string description;
    stream >> std::ws;
    for (; length > 0 && stream.good(); --length)
    {
        const auto next = stream.peek();
        if (next == std::istream::traits_type::eof() || next == '\n' || next == '\r')
            break;
        description += static_cast<char>(stream.get());
    }
    return description;
}

} // namespace

VControllerParam::VControllerParam(VFlexRayController* owner, int32_t defaultValue, int32_t address, std::string name,
                                   std::string description, std::string command, std::string unit, bool fromDatabase)
    : mDefault(defaultValue), mAddress(address), mName(std::move(name)), mDescription(std::move(description)),
      mCommand(std::move(command)), mUnit(std::move(unit)), mHint(" "), mOwner(owner), mbFromDatabase(fromDatabase)
{
}

std::ostream& operator<<(std::ostream& stream, const VControllerParam& param)
{
    return stream << kRecordMarker << ' ' << param.mName << ' ' << param.mAddress << ' ' << param.mUnit << ' '
                  << param.mValue << ' ' << param.mDefault << ' ' << (param.mbFromDatabase ? 1 : 0) << ' '
                  << param.mDescription.size() << ' ' << param.mDescription << ' ' << param.mCommand << ' ';
}

std::istream& operator>>(std::istream& stream, VControllerParam& param)
{
    param.mReadFlag = 0;
    int32_t marker = 0;
    if (!(stream >> marker) || marker != kRecordMarker)
        return stream;

    param.mReadFlag = 1;
    int32_t storedDefault = 0;
    int32_t fromDatabase = 0;
    int32_t descriptionLength = 0;
    stream >> param.mName >> param.mAddress >> param.mUnit >> param.mValue >> storedDefault >> fromDatabase >>
        descriptionLength;
    param.mbFromDatabase = fromDatabase == 1;
    param.mDescription = ReadDescription(stream, descriptionLength);
    return stream >> param.mCommand;
}
