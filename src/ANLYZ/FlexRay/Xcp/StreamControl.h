#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace NXcpOnFlx
{
/// What a stream control needs of the channel whose frames it orders.
template <class TFrame>
class IChannel
{
public:
    virtual void OnFrame(const TFrame& frame) = 0;
    virtual void NotifyDecoder() = 0;
    virtual bool IsDataPacket(const TFrame& frame) const = 0;
    virtual uint8_t GetPacketCounter(const TFrame& frame) const = 0;
    virtual ~IChannel() = default;
};

/// Puts frames back into the order of their 8-bit counter. A frame waits for the ones before it until a later one
/// arrives that no longer fits into the ring. Frames are stored with the CopyFrameRecord of their type.
template <class TFrame>
class VStreamControl
{
public:
    VStreamControl(IChannel<TFrame>& channel, uint32_t size) : mChannel(channel) { SetSize(size); }

    /// Forgets the waiting frames. The next frame may have any counter.
    void Reset()
    {
        mbFirstFrame = true;
        mLast = mHighest = 0;
        for (TSlot& slot : mRing)
            slot.mbFilled = false;
    }

    /// Delivers what waits. The size is rounded up to a power of two.
    void SetSize(uint32_t size)
    {
        Flush();
        mRing.assign(size == 0 ? 2 : std::bit_ceil(std::min(size, kLargestSize)), {});
    }

    uint32_t GetSize() const { return static_cast<uint32_t>(mRing.size()); }

    void Insert(const TFrame& frame)
    {
        const uint8_t counter = mChannel.GetPacketCounter(frame);
        const bool isRepeated = !mbFirstFrame && counter == mLast;
        if (mbFirstFrame)
        {
            // The whole ring lies before the first frame, because any of its predecessors may still come.
            mLast = mHighest = static_cast<uint8_t>(counter - GetSize());
            mbFirstFrame = false;
        }
        if (GetDistance(counter) > GetSize())
            Advance(GetDistance(counter) - GetSize());

        if (isRepeated)
        {
            if (!mChannel.IsDataPacket(frame))
                Deliver(frame);
            return;
        }

        Put(counter, frame);
        if (GetDistance(counter) == 1)
            Advance(1);
    }

    /// Delivers every waiting frame, in order.
    void Flush() { Advance(GetDistance(mHighest)); }

private:
    static constexpr uint32_t kLargestSize = 255;

    struct TSlot
    {
        TFrame mFrame{};
        bool mbDataPacket = false;
        bool mbFilled = false;
    };

    uint32_t GetDistance(uint8_t counter) const { return static_cast<uint8_t>(counter - mLast); }
    TSlot& GetSlot(uint32_t counter) { return mRing[counter & (mRing.size() - 1)]; }
    TSlot& PeekNext() { return GetSlot(mLast + 1); }
    void Deliver(const TFrame& frame) { mChannel.OnFrame(frame); }

    /// Responses and errors do not wait, but they keep their place in the sequence.
    void Put(uint8_t counter, const TFrame& frame)
    {
        const bool isData = mChannel.IsDataPacket(frame);
        if (!isData)
            Deliver(frame);
        Store(counter, frame, isData);
    }

    void Store(uint8_t counter, const TFrame& frame, bool isData)
    {
        TSlot& slot = GetSlot(counter);
        CopyFrameRecord(slot.mFrame, frame);
        slot.mbDataPacket = isData;
        slot.mbFilled = true;
        if (GetDistance(counter) > GetDistance(mHighest))
            mHighest = counter;
    }

    void TakeNext()
    {
        TSlot& slot = PeekNext();
        if (std::exchange(slot.mbFilled, false) && slot.mbDataPacket)
            Deliver(slot.mFrame);
        if (mHighest == mLast)
            ++mHighest;
        ++mLast;
    }

    /// Goes that many positions, and then on to the first gap.
    void Advance(uint32_t count)
    {
        if (count == 0)
            return;
        for (; count > 0; --count)
            TakeNext();
        while (PeekNext().mbFilled)
            TakeNext();
    }

    IChannel<TFrame>& mChannel;
    uint8_t mLast = 0; ///< the counter delivered or skipped last
    uint8_t mHighest = 0;
    bool mbFirstFrame = true;
    std::vector<TSlot> mRing;
};
} // namespace NXcpOnFlx
