/*
 * Implements how a frame or PDU event feeds the trace, the statistics, the data and graph windows
 * and signal gathering, and how it is created and cloned. Its state lies in the record behind
 * GetMsg(), which must exist before these methods run; the database object is looked up from that
 * record on each call. Several methods branch on IsPDU(), because a PDU takes its counts from the
 * gatherer, stays out of the message statistics and has no PDU description of its own.
 */
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/Events/FrEventSupport.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Database/VERudIva.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzFrameworks/Events/EventConsumers.h"
#include "QzFrameworks/PDU/PDULayer.h"
#include "QzFrameworks/Trace/TraceRuntime.h"

#include <algorithm>
#include <cstring>

VFrReceiveMsgBase::VFrReceiveMsgBase() : VFrEventBase(0)
{
    // VFrEventBase(0) leaves the event without a record, and GetMsg() dereferences the record
    // unchecked, so one is adopted at once.
    AdoptRecord(NSystemBuffer::MakeInEventMemory<VIFrReceiveMsg>());
}

const VERudIva::IFrameOrPDU* VFrReceiveMsgBase::GetDbObject() const
{
    return GetFlexRayDbCacheInstance().GetFrameOfEvent(GetMsg());
}

std::optional<uint32_t> VFrReceiveMsgBase::FindPduOffset() const
{
    const VIFrReceiveMsg& msg = GetMsg();
    const VERudIva::IFrameOrPDU* pdu = GetDbObject();
    // The frame that carried the PDU is found by the carrier slot, not by the message ID.
    const VERudIva::IFrameOrPDU* frame =
        GetFlexRayDbCacheInstance().GetFrame(msg.mAppChannel, msg.mCarrierSlot, msg.mCycle, GetChannelMask(), false);
    if (!pdu || !frame)
        return std::nullopt;

    for (const VERudIva::TPduPlacement& placement : pdu->GetPlacements())
    {
        // A PDU can have placements in several frames, so the one in this carrier is sought, by
        // key and not by pointer. A start bit of 24 gives byte 3.
        if (placement.mFrame->GetKey() == frame->GetKey())
            return placement.mStartBit / 8;
    }
    return std::nullopt;
}

void VFrReceiveMsgBase::TraceBoxAction(ITraceRuntime& runtime)
{
    // The event itself is added before the PDU events that are spawned from it.
    runtime.AddEvent(*this);
    if (HasPDUDescription())
        PDUUtils::TraceSpawnPDUEventsInTrace(*this, runtime);
}

void VFrReceiveMsgBase::GatherAction(ISignalGathererNode& node)
{
    GatherEvent(VFrReceiveMsgAccessor(*this), node);
}

HRESULT VFrReceiveMsgBase::GetCountOfEvents(uint64_t& count) const
{
    return GetGatheredEventCount(VFrReceiveMsgAccessor(*this), count);
}

void VFrReceiveMsgBase::UpdateEventCount()
{
    if (!IsPDU())
        return VFrEventBase::UpdateEventCount();

    VSignalGatherer& gatherer = VSignalGatherer::GetInstance();
    const VFrReceiveMsgAccessor accessor(*this);
    uint64_t count = 0;
    if (gatherer.GetLastStatSignal(accessor, GathererStatistic::kPduEventCount, count) == S_OK && GetAnlyzData())
        GetAnlyzData()->SetEventCounter(count);

    VIFrReceiveMsg& msg = GetMsg();
    // When this query fails, mPduCounter keeps its old value, so readers must check
    // mPduCounterValid first.
    msg.mPduCounterValid = gatherer.GetLastStatSignal(accessor, GathererStatistic::kPduCounter, count) == S_OK;
    if (msg.mPduCounterValid)
        msg.mPduCounter = static_cast<uint32_t>(count);
}

bool VFrReceiveMsgBase::HasSignalData() const
{
    // The common gate of DataWinAction, GraphWinAction and SignalObjectAction; the data-valid flag
    // is required but not sufficient.
    return GetDataValidFlag() && !GetMsg().HasFlag(kFrNoFrame | kFrError | kFrNullFrame);
}

void VFrReceiveMsgBase::DataWinAction(IEventBox* box)
{
    if (box && HasSignalData())
        box->Enter(*this);
}

void VFrReceiveMsgBase::GraphWinAction(IEventBox* box)
{
    DataWinAction(box);
}

bool VFrReceiveMsgBase::SignalObjectAction(std::span<const uint8_t>& data) const
{
    // The caller's span stays untouched on false.
    if (!HasSignalData())
        return false;
    data = GetMsg().GetValidData();
    return true;
}

void VFrReceiveMsgBase::StatisticAction(IMessageStatisticConsumer& consumer)
{
    // Only frames reach the consumer.
    if (IsPDU())
        return;

    const VIFrReceiveMsg& msg = GetMsg();
    const uint8_t sides = GetChannelMask();
    uint32_t packedId = 0;
    GetFlexRayDbCacheInstance().GetPackedId(packedId, msg.mMessageId, msg.mCycle, msg.mAppChannel, sides);
    // The side bit is forced either way, whatever GetPackedId left in it. Only a frame on B alone
    // gets it; one on both channels (3) is counted under the same ID as one on A.
    packedId = sides == kChannelMaskB ? packedId | PackedFrameId::kSideB : packedId & ~PackedFrameId::kSideB;
    consumer.CountMessage(msg.mAppChannel, sides, packedId, msg.mDirection, GetMsgTime());
}

VConfigEvent* VFrReceiveMsgBase::GetConfigEvent(const VTraceSublineInfo& info) const
{
    VSymbolListItem pdu;
    // An empty path means the event itself, and a path that resolves to no PDU is treated the same
    // way.
    if (HasPDUDescription() && !info.mPath.empty() && GetPDUDescription().GetSymbolicPDU(info.mPath, pdu))
        return VPDUConfigEventFactory::GetInstance().CreateVPDUConfigEvent(pdu, true);
    return GetConfigEvent();
}

bool VFrReceiveMsgBase::FRObserverAction(IFlexRayFrameObserver* observer)
{
    return observer->OnFrame(*this);
}

// The base constructor ignores the value; its type merely selects the overload that creates no
// record.
VFrReceiveMsg::VFrReceiveMsg(uint64_t recordSize) : VFrReceiveMsgBase(recordSize)
{
    const size_t size = std::max<size_t>(recordSize, sizeof(VIFrReceiveMsgHeader));
    // If the allocation fails, the event has no record and GetMsg() must not be used.
    if (void* block = NSystemBuffer::AllocateEventMemory(size))
    {
        // Data bytes behind the header that nobody fills later must read as 0; DoClone relies on
        // this.
        std::memset(block, 0, size);
        AdoptRecord(NSystemBuffer::TEventMemoryPtr<VIGeneralEvent>(::new (block) VIFrReceiveMsgHeader));
    }
}

bool VFrReceiveMsg::CanHavePDUDescription() const
{
    return PDUUtils::IsPDUStreamingAvailable(kFlexRayBusType);
}

bool VFrReceiveMsg::HasPDUDescription() const
{
    // False for a PDU, so TraceBoxAction does not spawn further events from it.
    return !IsPDU() && CanHavePDUDescription() && !GetPDUDescription().IsEmpty();
}

const VPDUDescription& VFrReceiveMsg::DoGetPDUDescription() const
{
    VPDUCache* cache = !IsPDU() && CanHavePDUDescription() ? VPDUCacheAccessor::GetCache() : nullptr;
    return cache ? cache->GetPDUDescriptorList(*this) : VPDUDescription::Empty();
}

const VPDUDescription& VFrReceiveMsg::GetContainerDescription() const
{
    return VPDUExtractor::GetInstance().GetContainerDescription(*this);
}

VEventClone VFrReceiveMsg::DoClone() const
{
    // Readers go by the valid data bytes, so the record needs room for those even when it holds fewer.
    const VIFrReceiveMsg& msg = GetMsg();
    // With 8 bytes held and 16 valid, the clone gets room for 16, and the last 8 stay 0.
    const uint64_t size = sizeof(VIFrReceiveMsgHeader) + std::max(msg.GetHeldData().size(), msg.GetValidData().size());
    VEventClone clone = VEventClone::Create<VFrReceiveMsg>(size);
    if (!clone)
        return clone;

    // Header and data are copied separately because the clone's block may be shorter than a full
    // VIFrReceiveMsg; assigning the whole record could write past its end.
    VIFrReceiveMsg& copy = static_cast<VFrReceiveMsg&>(*clone).GetMsg();
    copy.GetHeader() = msg.GetHeader();
    std::ranges::copy(msg.GetHeldData(), copy.mData);

    if (const VAnlyzEventData* data = GetAnlyzData())
    {
        clone->AdoptAnlyzData(NSystemBuffer::MakeInEventMemory<VAnlyzEventData>(*data));
        // The caller gets an empty clone rather than one that lacks its analysis data.
        if (!clone->GetAnlyzData())
            return {};
    }
    return clone;
}
