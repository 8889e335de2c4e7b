#pragma once

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>

/// Gives the analysis data of a PDU event the next counter, with every other field as a new one has it.
inline void RenewAnlyzData(VAnlyzEventData& data)
{
    // What follows the counter is copied from new data in one wide store, in place of a store for each field.
    static_assert(std::is_trivially_copyable_v<VAnlyzEventData>);
    static_assert(offsetof(VAnlyzEventData, mEventCounter) == 0 &&
                  offsetof(VAnlyzEventData, mbEventCounterValid) == sizeof(VAnlyzEventData::mEventCounter));
    static constexpr VAnlyzEventData kNew{};
    constexpr size_t kCounterBytes = sizeof(VAnlyzEventData::mEventCounter);
    std::memcpy(reinterpret_cast<uint8_t*>(&data) + kCounterBytes,
                reinterpret_cast<const uint8_t*>(&kNew) + kCounterBytes, sizeof data - kCounterBytes);
    data.mEventCounter = VAnlyzEventData::GetNextEventCounter();
}

/// Sends PDU events once the start-up has run, all in one event: only its record and its analysis data are new for
/// each PDU. The start-up stays done, so the check of the event's constructor finds nothing now or later. The node
/// comes with each PDU: a member would be read again after every call.
class VPduEventsAfterStartUp
{
public:
    void Send(VRuntimeNode& successor, VIFrReceiveMsg& pdu)
    {
        RenewAnlyzData(mData);
        mEvent.Rewrap(&pdu, &mData);
        successor.MainDispatcher(&mEvent);
    }

private:
    VAnlyzEventData mData;
    VFrReceiveMsg mEvent{nullptr, &mData};
};

/// What a dispatch node keeps to send the PDUs of its frames: built for its first frame with PDUs after the start-up,
/// it serves every frame after it, so that no frame builds one. A copy of a node builds its own.
class VKeptPduEvents
{
public:
    VKeptPduEvents() = default;
    VKeptPduEvents(const VKeptPduEvents&) {}
    VKeptPduEvents& operator=(const VKeptPduEvents&) { return *this; }

    /// Calls `send` with the kept events. A node behind may send a frame into the chain again while they are on their
    /// way: its PDUs get events of their own, so that the event in hand stays what it was.
    template <class TSend>
    void Send(TSend send)
    {
        if (!mbAtHand) [[unlikely]]
            return SendOtherwise(send);
        mbAtHand = false;
        send(*mEvents);
        mbAtHand = true;
    }

    /// The events are built and not on their way. They are built only after the start-up, which stays done.
    bool IsAtHand() const { return mbAtHand; }

private:
    /// For events on their way or not built yet.
    template <class TSend>
    void SendOtherwise(TSend send)
    {
        if (mEvents)
            return send(VPduEventsAfterStartUp());
        mEvents.emplace();
        mbAtHand = true;
        Send(send);
    }

    std::optional<VPduEventsAfterStartUp> mEvents;
    /// One test for the common case, in place of one for the events and one for their way.
    bool mbAtHand = false;
};
