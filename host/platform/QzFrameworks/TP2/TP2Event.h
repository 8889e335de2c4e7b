#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace FlexRayTP2Obs
{
/// The observer may report further kinds, with higher numbers.
enum class EventKind : uint32_t
{
    kFrame = 0,
    kMessage = 1,
    kOther = 2,
};

enum class TextItem : uint32_t
{
    kKind = 0,
    kFrameContent = 1,
    kDetail = 2,
};

struct TAddress
{
    bool operator==(const TAddress&) const = default;

    uint8_t mType = 0;
    uint16_t mFirst = 0;
    /// The one by which a diagnostic description is found.
    uint16_t mSecond = 0;
    uint16_t mExtension = 0;
};

/// What the observer has seen. It must be owned by a shared pointer: trace events keep it for as long as they live.
class IEvent : public std::enable_shared_from_this<IEvent>
{
public:
    virtual const TAddress& GetAddress() const = 0;
    virtual bool IsFirstAddressSource() const = 0;
    virtual EventKind GetKind() const = 0;
    virtual uint8_t GetAppChannel() const = 0;
    /// The length of the message in bytes.
    virtual uint32_t GetLength() const = 0;
    /// The first bytes of the message.
    virtual std::span<const uint8_t> GetData(size_t maxCount) const = 0;
    /// Negative when the event has no such text.
    virtual int32_t GetText(TextItem item, bool hex, std::span<char> buffer) const = 0;
    /// Writes "name: value" and returns its length; 0 or less when there is no such subline.
    virtual int32_t GetSublineText(uint32_t index, bool hex, std::span<char> buffer) const = 0;
    virtual uint32_t GetSublineCount(int32_t level) const = 0;
    /// What a TP frame shows in the trace's segment column.
    virtual std::optional<uint8_t> GetSegmentValue() const = 0;
    /// The message is for the descriptions of a group, whatever their addresses.
    virtual bool IsForGroup() const = 0;
    /// A VEventDirection.
    virtual uint8_t GetDirection() const = 0;

protected:
    ~IEvent() = default;
};
} // namespace FlexRayTP2Obs
