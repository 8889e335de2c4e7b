#pragma once

#include <cstdint>

namespace KviNet
{
/// One send buffer as the host sees it. The getter of a flag gives 0 or 1; its setter takes any other value for 1.
class IFlexRaySendBufferCfg
{
public:
    virtual int GetEnable() const = 0;
    virtual int GetSlotId() const = 0;
    virtual int GetBaseCycle() const = 0;
    virtual int GetCycleRepetition() const = 0;
    virtual int GetChannelMask() const = 0;
    virtual uint16_t GetAppChannel() const = 0;
    /// In 16-bit words.
    virtual int GetPayloadLength() const = 0;
    virtual int GetStartup() const = 0;
    virtual int GetSync() const = 0;
    virtual int GetTimeTriggered() const = 0;
    virtual int GetPP() const = 0;
    virtual int GetUsedForPDU() const = 0;
    virtual int GetEnabledBySimNode() const = 0;
    virtual int GetLeadingColdStart() const = 0;
    virtual void SetEnable(int value) = 0;
    virtual void SetStartup(int value) = 0;
    virtual void SetSync(int value) = 0;
    virtual void SetLeadingColdStart(int value) = 0;
    virtual void SetPP(int value) = 0;
    virtual void SetTimeTriggered(int value) = 0;
    virtual void SetUsedForPDU(int value) = 0;

protected:
    ~IFlexRaySendBufferCfg() = default;
};
} // namespace KviNet

/// Tells the node layer of a simulated node about its send buffers.
class QovOnFlexRayTxBuffer
{
public:
    /// Slot -1 ends the list.
    virtual void OnTxBuffer(int slotId, int baseCycle, int cycleRepetition, int channelMask, int usedChannelMask,
                            int appChannel, uint16_t payloadLength, uint32_t flags, uint16_t allowed) = 0;

protected:
    ~QovOnFlexRayTxBuffer() = default;
};

/// How the host names a frame that is to be sent.
struct VFlexRayFrameHeader
{
    int32_t mSlotId;
    int32_t mBaseCycle;
    int32_t mCycleRepetition;
    uint16_t mAppChannel;
    uint16_t mChannelMask;
};
