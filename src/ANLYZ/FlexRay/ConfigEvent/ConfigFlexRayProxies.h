/*
 * Wraps FlexRay configuration events in the interfaces of the KviNet layer, one proxy class for
 * each kind of event. The proxies add no data members of their own: a call goes through mEvent to
 * the wrapped event, so a change made there directly shows in the next read. Frame and PDU proxies
 * share a base that reaches the database object through the event's binding, and that object may
 * be null. Slot range, ECU and service type proxies derive directly from VConfigEventProxy, as
 * their events are not reached through such a binding.
 */
#pragma once

#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventProxy.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayFrame.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayPDU.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRaySimpleEvents.h"
#include "ANLYZ/PERSMSG/ConfigFlexRayMessageRange.h"
#include "ANLYZ/PERSMSG/ConfigFlexRayNode.h"
#include "QzFrameworks/ConfigEvents/KviNetFlexRayConfigEvents.h"
#include "VERudIvaUtils/DbLibUtils.h"

namespace KviNet
{

/// What the proxies of frame and PDU events share.
template <class Interface, class Event>
class VConfigBusObjectProxy : public VConfigEventProxy<Interface, Event>
{
public:
    using VConfigEventProxy<Interface, Event>::VConfigEventProxy;

    // The base class depends on the template parameters, so its members are found only through
    // this->; a bare mEvent would not compile here.
    bool HasNameAndBusType() const override { return this->EventHasNameAndBusType(); }
    int32_t GetDirFlags() const override { return this->mEvent->GetDirFlags(); }
    bool SetDir(int32_t flags) override { return this->mEvent->SetDir(flags); }
    // Empty while the database object is missing; the test guards the dereference.
    std::string GetLongName() const override { return IsResolved() ? GetDbObject()->GetLongName() : std::string(); }
    bool IsResolved() const override { return GetDbObject() != nullptr; }

protected:
    // Asked anew on each call instead of being kept, because the binding can gain, lose or change
    // its object while the proxy lives.
    const VERudIva::IFrameOrPDU* GetDbObject() const { return this->mEvent->GetDbMessage().GetDbObject(); }
};

// Gives access to the slot, cycle, channel and header conditions of a frame event. The conditions
// are set with notification switched on, which the event leaves to its caller to choose.
class VConfigFlexRayFrameProxy final : public VConfigBusObjectProxy<IConfigFlexRayFrame, VConfigFlexRayFrame>
{
public:
    using VConfigBusObjectProxy::VConfigBusObjectProxy;

    std::string GetName() const override
    {
        // Unlike the event's own GetName(), this does not fall back to the id string, so a frame
        // without a name in the database gives an empty text. HasNamedFrame() has to imply a
        // database object, as the pointer is not tested again.
        return mEvent->GetDbMessage().HasNamedFrame() ? GetDbObject()->GetName() : std::string();
    }

    int32_t GetSlotID() const override { return mEvent->GetSlotID(); }
    // False does not mean that the slot was refused: a valid slot is taken even if the database
    // has no frame there.
    bool SetSlotID(uint32_t slot) override { return mEvent->SetId(slot); }
    int32_t GetBaseCycle() const override { return mEvent->GetBaseCycle(); }
    // The value read back can differ from the one set, because the event reduces the base cycle to
    // the repetition. With repetition 4, for instance, base cycle 5 becomes 1.
    bool SetBaseCycle(int32_t baseCycle) override { return mEvent->SetBaseCycle(baseCycle); }
    int32_t GetCycleRepetition() const override { return mEvent->GetCycleRepetition(); }
    bool SetCycleRepetition(int32_t repetition) override { return mEvent->SetCycleRepetition(repetition); }
    bool IsSingleSlot() const override { return mEvent->IsSingleSlot(); }
    void SetSingleSlot(bool singleSlot) override { mEvent->SetSingleSlot(singleSlot); }

    std::vector<int32_t> GetSlots() const override
    {
        // The event fills a vector supplied by the caller; the result is a copy, and changing it
        // does not affect the selection.
        std::vector<int32_t> slots;
        mEvent->GetSlots(slots);
        return slots;
    }

    // Counts the slots in the database binding, not those from GetSlots(), and does not consult
    // IsSingleSlot(). One slot gives false, two give true.
    bool HasMultipleTriggerings() const override { return mEvent->GetDbMessage().GetSlotList().size() > 1; }
    int32_t GetChannelMask() const override { return mEvent->GetChannelMask(); }
    bool SetChannelMask(int32_t mask) override { return mEvent->SetChannelMask(mask); }
    int32_t GetSync() const override { return mEvent->GetSync(); }
    bool SetSync(int32_t condition) override { return mEvent->SetSync(condition, true); }
    int32_t GetStartup() const override { return mEvent->GetStartup(); }
    bool SetStartup(int32_t condition) override { return mEvent->SetStartup(condition, true); }
    int32_t GetNullFrame() const override { return mEvent->GetNullFrame(); }
    bool SetNullFrame(int32_t condition) override { return mEvent->SetNullFrame(condition, true); }
    int32_t GetNM() const override { return mEvent->GetNM(); }
    bool SetNM(int32_t condition) override { return mEvent->SetNM(condition, true); }
    int32_t GetServiceType() const override { return GetFrameOrPduServiceType(GetDbObject()); }
};

// Gives access to a PDU event, whose id, name and network name come from its binding.
class VConfigFlexRayPDUProxy final : public VConfigBusObjectProxy<IConfigFlexRayPDU, VConfigFlexRayPDU>
{
public:
    using VConfigBusObjectProxy::VConfigBusObjectProxy;

    bool IsDatabaseObject() const override { return IsResolved(); }
    // Takes the binding's name without testing for a database object, whereas the frame proxy goes
    // by HasNamedFrame().
    std::string GetName() const override { return mEvent->GetName(); }
    uint32_t GetId() const override { return mEvent->GetPDUID(); }

    // Passes on a reference, not a copy; a caller that needs the text for longer than the event
    // lives has to copy it.
    const std::string& GetNetworkName() const override { return mEvent->GetNetworkName(); }
    int32_t GetUpdateBit() const override { return mEvent->GetUpdateBit(); }
    // The event stores the condition without telling anyone, unlike the frame conditions above, so
    // a caller whose display depends on it must refresh that itself.
    void SetUpdateBit(int32_t condition) override { mEvent->SetUpdateBit(condition); }
};

// Gives access to an event that covers a range of slots. Direction is forwarded here because the
// shared base of frames and PDUs, which needs GetDbMessage(), is not used.
class VConfigFlexRaySlotRangeProxy final : public VConfigEventProxy<IConfigFlexRaySlotRange, VConfigFlexRayMessageRange>
{
public:
    using VConfigEventProxy::VConfigEventProxy;

    int32_t GetDirFlags() const override { return mEvent->GetDirFlags(); }
    bool SetDir(int32_t flags) override { return mEvent->SetDir(flags); }
    uint32_t GetLowId() const override { return mEvent->GetLowId(); }
    uint32_t GetHighId() const override { return mEvent->GetHighId(); }
    // Both limits travel in one call, so the event never sees a new lower limit paired with an old
    // upper one through this proxy.
    bool SetIds(uint32_t lowId, uint32_t highId) override { return mEvent->SetIds(lowId, highId); }
    int32_t GetCycleOffset() const override { return mEvent->GetCycleOffset(); }
    bool SetCycleOffset(int32_t offset) override { return mEvent->SetCycleOffset(offset); }
    int32_t GetCycleRep() const override { return mEvent->GetCycleRep(); }
    bool SetCycleRep(int32_t repetition) override { return mEvent->SetCycleRep(repetition); }
    int32_t GetChannelMask() const override { return mEvent->GetChannelMask(); }
    bool SetChannelMask(int8_t mask) override { return mEvent->SetChannelMask(mask); }
    int32_t GetSync() const override { return mEvent->GetSync(); }
    bool SetSync(int32_t condition) override { return mEvent->SetSync(condition); }
    int32_t GetStartup() const override { return mEvent->GetStartup(); }
    bool SetStartup(int32_t condition) override { return mEvent->SetStartup(condition); }
    int32_t GetNullFrame() const override { return mEvent->GetNullFrame(); }
    bool SetNullFrame(int32_t condition) override { return mEvent->SetNullFrame(condition); }
    int32_t GetNM() const override { return mEvent->GetNM(); }
    bool SetNM(int32_t condition) override { return mEvent->SetNM(condition); }
};

// Gives access to a node event, with or without a node in the database. The setters return
// nothing, so a caller who wants to know what was stored has to read it back.
class VConfigFlexRayECUProxy final : public VConfigEventProxy<IConfigFlexRayECU, VConfigFlexRayNode>
{
public:
    using VConfigEventProxy::VConfigEventProxy;

    bool IsDatabaseObject() const override { return HasDatabaseNode(); }
    std::string GetName() const override { return mEvent->GetName(); }

    int32_t GetDirMask() const override { return mEvent->GetDirection(); }
    void SetDirMask(int32_t directions) override { mEvent->SetDirection(directions); }
    std::string GetNodeOwnerName() const override { return mEvent->GetNodeOwnerName(); }
    int32_t GetChannelMask() const override { return mEvent->GetChannelMask(); }
    void SetChannelMask(int32_t mask) override { mEvent->SetChannelMask(mask); }
    int32_t GetServiceType() const override { return mEvent->GetServiceType(); }
    void SetServiceType(int32_t serviceType) override { mEvent->SetServiceType(serviceType); }
    std::string GetNodeText() const override
    {
        // The comment text belongs to the database node, so it is empty when there is none.
        return HasDatabaseNode() ? mEvent->GetDbNode()->GetComment() : std::string();
    }
    bool HasDatabaseNode() const override { return mEvent->GetDbNode() != nullptr; }
};

class VConfigFlexRayServiceTypeProxy final
    : public VConfigEventProxy<IConfigFlexRayServiceType, VConfigFlexRayServiceType>
{
public:
    using VConfigEventProxy::VConfigEventProxy;

    /// This kind is younger than the text records.
    std::string ToString() const override { return ToArchiveString(); }
    // A constant, independent of the channel and bus type stored in the event.
    int32_t GetBusType() const override { return kFlexRayBusType; }

    int32_t GetServiceType() const override { return mEvent->GetServiceType(); }
    void SetServiceType(int32_t serviceType) override { mEvent->SetServiceType(serviceType); }
};

} // namespace KviNet
