#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"
#include "QzFrameworks/Events/EventMemory.h"
#include "QzFrameworks/Events/VAnlyzEventData.h"
#include "QzFrameworks/Events/VEventClone.h"
#include "QzFrameworks/Events/VIGeneralEvent.h"
#include "QzFrameworks/Trace/ITraceLine.h"
#include "QzUtils/Units.h"

#include <span>
#include <string>

class IEventBox;
class IFlexRayFrameObserver;
class IMessageStatisticConsumer;
class IQRLogWriter;
class ISignalGathererNode;
class VConfigEvent;
class VPDUDescription;
class VRuntimeHookBase;
struct VSymbolListItem;

enum class PrintMode : int32_t
{
    kDefault = 0,
};

/// Every value but 0 means hexadecimal.
enum class NumberBase : int32_t
{
    kDecimal = 0,
    kHex = 1,
};

/// An event of the analysis chain: behaviour over a record and, optionally, analysis data. Both belong to whoever
/// built the event, unless they were handed over with `Adopt…`.
class VGeneralEvent : public ITraceLine
{
public:
    /// The unit of `GetMsgTime`.
    static constexpr int64_t kMsgTimeUnitNS = 10'000;

    /// The time of `GetMsgTime` for a time in ns: it rounds to the nearest unit and cuts towards zero.
    static constexpr int64_t ToMsgTime(int64_t timeNS)
    {
        return static_cast<int64_t>(static_cast<uint64_t>(timeNS) + kMsgTimeUnitNS / 2) / kMsgTimeUnitNS;
    }

    VGeneralEvent(VIGeneralEvent* record, VAnlyzEventData* anlyzData) : mRecord(record), mAnlyzData(anlyzData) {}
    VGeneralEvent(const VGeneralEvent&) = delete;
    VGeneralEvent& operator=(const VGeneralEvent&) = delete;

    /// `new` gives null when there is no event memory.
    static void* operator new(size_t size) noexcept { return NSystemBuffer::AllocateEventMemory(size); }
    static void operator delete(void* block) noexcept { NSystemBuffer::FreeEventMemory(block); }

    /// Null when the event was built without a record or its allocation failed; nothing else may be asked then.
    VIGeneralEvent* GetRecord() { return mRecord; }
    const VIGeneralEvent* GetRecord() const { return mRecord; }
    /// May be null.
    VAnlyzEventData* GetAnlyzData() const { return mAnlyzData; }
    /// The record lies in the block of the event's `VEventClone`.
    bool IsRecordEmbedded() const { return mbRecordEmbedded; }
    void SetRecordEmbedded() { mbRecordEmbedded = true; }
    void AdoptAnlyzData(NSystemBuffer::TEventMemoryPtr<VAnlyzEventData> anlyzData)
    {
        mAnlyzData = anlyzData.get();
        mOwnedAnlyzData = std::move(anlyzData);
    }
    /// For a sender that hands out one event after the other, each for one call: the event now stands for another
    /// record and analysis data, which it does not own.
    void Rewrap(VIGeneralEvent* record, VAnlyzEventData* anlyzData)
    {
        mRecord = record;
        mAnlyzData = anlyzData;
    }

    VEventType GetEventType() const { return mRecord->mType; }
    /// A frame, a PDU or the frame of a TP event: the record is a `VIFrReceiveMsg`.
    bool IsFrFrame() const { return GetEventType() == kFlexRayFrameEvent || GetEventType() == kFlexRayTPAtomEvent; }

    int64_t GetMsgTimeNS() const { return mRecord->mTimeNS; }
    int64_t GetMsgTime() const { return ToMsgTime(GetMsgTimeNS()); }
    /// In seconds.
    double GetFloatMsgTime() const { return NanosecondsToSeconds(GetMsgTimeNS()); }

    /// Empty when the event has none. Valid until the PDU layer is asked about another event.
    const VPDUDescription& GetPDUDescription() const { return DoGetPDUDescription(); }

    VBool GetDisplayAttributes(VTraceDisplayAttributes& attributes) const override;
    VBool GetItem(TraceColumn column, VTraceControlLineItem& item) const override;

    virtual uint32_t GetEventKey() const { return 0; }
    /// Whether configuration events can select this event.
    virtual VBool IsConfigEvent() const { return kFalse; }
    /// Whether a transfer hook may drop this event.
    virtual VBool IsNMFilterable() const { return kFalse; }
    virtual VBool IsIgnorableError() const { return kFalse; }
    virtual VBool HasChannel() const { return kFalse; }
    virtual VAppChannel GetAppChannel() const { return {0, 0}; }

    virtual bool CanHavePDUDescription() const { return false; }
    virtual bool HasPDUDescription() const { return false; }
    virtual const VPDUDescription& DoGetPDUDescription() const;
    virtual const VPDUDescription& GetContainerDescription() const;

    virtual VBool SublineGetPhysicalValue(VTraceSublineInfo&, double& /*value*/) const { return kFalse; }
    virtual VBool SublineGetName(VTraceSublineInfo&, std::string& /*name*/) const { return kFalse; }

    /// Whether the two events belong on the same line of a fixed trace.
    virtual VBool UniqEq(const VGeneralEvent& other) const;
    virtual uint32_t Hash() const;
    /// The event as one line of text, cut to the buffer and terminated.
    virtual void CoerceToString(std::span<char> buffer, PrintMode mode, NumberBase base, int64_t timeNS,
                                bool symbolic) const;
    /// False when the log did not take the event.
    virtual bool LogToQRF(IQRLogWriter* /*log*/) const { return true; }
    virtual VBool IsPlaceholder() const { return kFalse; }
    virtual VBool GetSymbolicEvent(VSymbolListItem&) const { return kFalse; }
    virtual VBool GetSymbolicSignal(uint32_t /*subline*/, SignalSortCriterion, VSymbolListItem&) const
    {
        return kFalse;
    }

    // The windows and nodes of the host call these to have the event come back as what it is.
    virtual void TraceBoxAction(ITraceRuntime&) {}
    virtual void GatherAction(ISignalGathererNode&) {}
    virtual HRESULT GetCountOfEvents(uint64_t& /*count*/) const { return E_NOTIMPL; }
    virtual void DataWinAction(IEventBox*) {}
    virtual void GraphWinAction(IEventBox*) {}
    virtual void StatisticAction(IMessageStatisticConsumer&) {}
    /// The bytes from which signals are read, when the event has valid ones.
    virtual bool SignalObjectAction(std::span<const uint8_t>& /*data*/) const { return false; }
    virtual bool NETControlAction(VRuntimeHookBase& hook);

    /// The configuration event that selects this event or one of its sublines, or null. The caller owns it.
    virtual VConfigEvent* GetConfigEvent(const VTraceSublineInfo&) const { return GetConfigEvent(); }
    virtual VConfigEvent* GetConfigEvent() const { return nullptr; }

    virtual bool FRObserverAction(IFlexRayFrameObserver*) { return false; }
    /// Takes the event counter of the analysis data from the signal gatherer.
    virtual void UpdateEventCount();
    virtual size_t GetSizeOfVGeneralEventClass() const { return sizeof(VGeneralEvent); }
    virtual VEventClone DoClone() const = 0;

protected:
    void AdoptRecord(NSystemBuffer::TEventMemoryPtr<VIGeneralEvent> record)
    {
        mRecord = record.get();
        mOwnedRecord = std::move(record);
    }

private:
    VIGeneralEvent* mRecord;
    bool mbRecordEmbedded = false;
    VAnlyzEventData* mAnlyzData;
    NSystemBuffer::TEventMemoryPtr<VIGeneralEvent> mOwnedRecord;
    NSystemBuffer::TEventMemoryPtr<VAnlyzEventData> mOwnedAnlyzData;
};
static_assert(sizeof(VGeneralEvent) == 48);

/// The record of an event whose record type the caller has tested.
template <class TRecord>
const TRecord& RecordOf(const VGeneralEvent& event)
{
    return static_cast<const TRecord&>(*event.GetRecord());
}

/// An event that stands for a message on a bus.
class VGeneralMessageEventExt : public VGeneralEvent
{
public:
    using VGeneralEvent::VGeneralEvent;

    /// The second time stamp, in the unit of `GetMsgTime`.
    virtual int64_t GetOriginalMsgTime() const = 0;
    virtual bool IsSimulated() const = 0;
    virtual bool IsTimeStampValid() const = 0;
    virtual bool IsReplayed() const = 0;
};
