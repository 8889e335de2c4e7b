#pragma once

#include <cstdint>

class VFrReceiveMsgBase;
class VGeneralEvent;

/// The data window or the graphics window.
class IEventBox
{
public:
    virtual void Enter(VGeneralEvent& event) = 0;

protected:
    ~IEventBox() = default;
};

/// The window that counts messages by identifier.
class IMessageStatisticConsumer
{
public:
    virtual void CountMessage(uint16_t appChannel, uint8_t channelMask, uint32_t packedId, uint8_t direction,
                              int64_t msgTime) = 0;

protected:
    ~IMessageStatisticConsumer() = default;
};

class IFlexRayFrameObserver
{
public:
    /// True consumes the frame.
    virtual bool OnFrame(VFrReceiveMsgBase& frame) = 0;

protected:
    ~IFlexRayFrameObserver() = default;
};
