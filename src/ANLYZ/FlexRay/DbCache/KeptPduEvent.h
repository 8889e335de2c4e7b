#pragma once

#include "ANLYZ/FlexRay/DbCache/PduEvent.h"

#include <optional>

/// The PDU event that a dispatch node keeps for the PDUs of its frames: built for its first frame with PDUs after the
/// start-up, it serves every frame after it, so that no frame builds one.
class VKeptPduEvent
{
public:
    VKeptPduEvent() = default;
    /// The event is the node's own: a copy of a node builds another.
    VKeptPduEvent(const VKeptPduEvent&) = delete;
    VKeptPduEvent& operator=(const VKeptPduEvent&) = delete;

    /// Calls `send` with the kept event. A node behind may send a frame into the chain again while the event is on its
    /// way: the PDUs of that frame get an event of their own, so that the event in hand stays what it was.
    template <class TSend>
    void Send(TSend send)
    {
        if (!mbAtHand) [[unlikely]]
            return SendOtherwise(send);
        const VOnItsWay onItsWay(mbAtHand);
        send(*mEvent);
    }

    /// The event is built and not on its way. It is built only after the start-up, which stays done.
    bool IsAtHand() const { return mbAtHand; }

private:
    /// Takes the event out of hand while it is on its way, and back when the way ends, by return or by exception.
    class VOnItsWay
    {
    public:
        explicit VOnItsWay(bool& atHand) : mAtHand(atHand) { mAtHand = false; }
        VOnItsWay(const VOnItsWay&) = delete;
        VOnItsWay& operator=(const VOnItsWay&) = delete;
        ~VOnItsWay() { mAtHand = true; }

    private:
        bool& mAtHand;
    };

    /// For an event on its way or not built yet.
    template <class TSend>
    void SendOtherwise(TSend send)
    {
        if (mEvent)
            return send(VPduEvent());
        mEvent.emplace();
        mbAtHand = true;
        Send(send);
    }

    std::optional<VPduEvent> mEvent;
    /// One test for the common case, in place of one for the event and one for its way.
    bool mbAtHand = false;
};
