#pragma once

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

/// One event that carries PDUs down the chain one after the other: each would be built at the same place and live only
/// for its call, so only the record and the analysis data are new for each PDU. Like every event, it checks the
/// start-up as it is built. The node comes with each PDU: a member would be read again after every call.
class VPduEvent
{
public:
    VPduEvent() = default;
    /// The event points at its own analysis data.
    VPduEvent(const VPduEvent&) = delete;
    VPduEvent& operator=(const VPduEvent&) = delete;

    void Send(VRuntimeNode& successor, VIFrReceiveMsg& pdu)
    {
        RenewAnlyzData();
        mEvent.Rewrap(&pdu, &mData);
        successor.MainDispatcher(&mEvent);
    }

private:
    /// Gives the analysis data the next counter, with every other field as new data have it.
    void RenewAnlyzData()
    {
        // What follows the counter is copied from new data in one wide store, in place of a store for each field.
        static_assert(std::is_trivially_copyable_v<VAnlyzEventData>);
        static_assert(offsetof(VAnlyzEventData, mEventCounter) == 0 &&
                      offsetof(VAnlyzEventData, mbEventCounterValid) == sizeof(VAnlyzEventData::mEventCounter));
        static constexpr VAnlyzEventData kNew{};
        constexpr size_t kCounterBytes = sizeof(VAnlyzEventData::mEventCounter);
        std::memcpy(reinterpret_cast<uint8_t*>(&mData) + kCounterBytes,
                    reinterpret_cast<const uint8_t*>(&kNew) + kCounterBytes, sizeof mData - kCounterBytes);
        mData.mEventCounter = VAnlyzEventData::GetNextEventCounter();
    }

    VAnlyzEventData mData;
    VFrReceiveMsg mEvent{nullptr, &mData};
};
