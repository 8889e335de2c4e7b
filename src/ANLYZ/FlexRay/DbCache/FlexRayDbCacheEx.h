#pragma once

#include "ANLYZ/FlexRay/DbCache/CurrentCycles.h"
#include "ANLYZ/FlexRay/DbCache/DbCacheLock.h"
#include "ANLYZ/FlexRay/DbCache/DbCacheTables.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayAnlyzDispatcher.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayCurrentTime.h"
#include "QzFrameworks/Database/LorvoEvents.h"
#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"
#include "QzFrameworks/Lifecycle/GlobalOptionChanged.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

class VKeptPduEvent;

/// The cache that is normally in use. It keeps a record for each frame and PDU, cuts the PDUs out of received frames
/// and sends them down the analysis chain ahead of their frame.
///
/// In thread-safe mode lookups may run beside the extraction. A rebuild, a clear and the release of the record objects
/// take no lock and need the cache to themselves.
class VFlexRayDbCacheEx final : public IFlexRayDbCacheEx,
                                private VConfigurationEvents,
                                private VGlobalOptionChanged,
                                private VChipFlexRayCfgChangesSink,
                                public IFlexRayAnlyzDispatcher,
                                public IFlexRayCurrentTime,
                                private VLorvoChangedSinkHelper<LorvoChangeId::kFlexRayTables>
{
public:
    static VFlexRayDbCacheEx& Instance();
    ~VFlexRayDbCacheEx() override;

    uint32_t IsFibexPlusChannel(uint16_t appChannel) const override { return mFibexPlusFlags.Get(appChannel); }
    uint32_t GetFrameValue(uint16_t appChannel, uint8_t channelMask, int32_t slot, int32_t cycle) const override;
    const VERudIva::IFrameOrPDU* GetFrame(uint16_t appChannel, int32_t id, uint32_t cycle, int32_t channelMask,
                                          bool byIdOnly) const override;
    const VERudIva::IFrameOrPDU* GetFrameOfEvent(const VIFrReceiveMsg& msg) const override;
    bool IsGeneric() const override { return false; }
    void GetPackedId(uint32_t& packedId, int32_t slot, uint32_t cycle, uint16_t appChannel,
                     uint8_t channelMask) const override;
    uint32_t GetStaticSlotCount(uint16_t appChannel) const override { return mStaticSlotCounts.Get(appChannel); }
    void SetStaticSlotCount(uint16_t appChannel, uint32_t count) override { mStaticSlotCounts.Set(appChannel, count); }
    TNodeList GetFrameNodes(const VIFrReceiveMsg& msg) const override;
    void SetThreadSafe(uint32_t threadSafe) override { mLock.SetEnabled(threadSafe != 0); }

    bool AttachRecordObject(IDbCacheRecordObject* object, uint16_t appChannel, uint8_t channelMask, uint32_t id,
                            uint32_t cycle) override;
    IDbCacheRecordObject* GetRecordObjectOfDbObject(uint16_t appChannel,
                                                    const VERudIva::IFrameOrPDU* dbObject) const override;
    IDbCacheRecordObject* GetRecordObject(uint16_t appChannel, uint8_t channelMask, uint32_t id,
                                          uint32_t cycle) const override;
    void ResetRecordObjects() override { ReleaseRecordObjects(); }
    void ReleaseRecordObjects() override { mTables.ReleaseClientObjects(); }
    const VERudIva::IFrameOrPDU* MergeFrame(VIFrReceiveMsg& msg) override;
    const TDbCachePduLayout* GetPduLayout(const VIFrReceiveMsg& msg) const override;
    void SetPduDispatch(uint16_t appChannel, bool on) override { mPduDispatchSwitches.Set(appChannel, on); }
    uint32_t GetPduPosition(const VIFrReceiveMsg& msg) const override;

    void DispatchOnline(const VRuntimeNode& node, VGeneralEvent* event) override;
    void DispatchOffline(const VRuntimeNode& node, VGeneralEvent* event) override;
    /// For the node that keeps an event for its PDUs.
    void DispatchOffline(const VRuntimeNode& node, VGeneralEvent* event, VKeptPduEvent& keptEvent);

    /// 0 before the channel's first frame.
    uint32_t GetCurrentCycle(uint16_t appChannel) const override;

    /// The number of the frame record in a place: 0xFFFFFFFF for none and for channel 0, 0 for other arguments that are
    /// out of range.
    uint32_t GetFrameRecordIndex(uint16_t appChannel, uint32_t slot, uint32_t cycle, uint8_t channelMask) const;

    bool IsPduDispatchOn(uint16_t appChannel) const { return mPduDispatchSwitches.Get(appChannel) != 0; }
    int32_t GetMizuEventCompatibilityMode() const { return mMizuEventCompatibilityMode; }

private:
    /// What remains valid of a frame record once the lock is gone.
    struct TExtraction
    {
        const VERudIva::IFrameOrPDU* mDbFrame = nullptr;
        /// By its ends, as the record keeps it: a span would work the end out again for every loop over it.
        std::ranges::subrange<TDbCachePduRef*> mPdus{};
        /// The channel's switch: PDUs are sent whatever their update bits say.
        bool mbIgnoreUpdateBits = false;
    };

    /// The place of the frame that was extracted last, and its record. The lookups for a frame follow its extraction
    /// down the chain; while the lock is off nothing runs beside them, so they may take the record from here.
    class VLastExtraction
    {
    public:
        /// The place is kept as the frame gives it, so that the extraction stores it unconverted.
        void Set(uint16_t appChannel, uint8_t channelMask, uint16_t slot, uint8_t cycle, int32_t index)
        {
            mAppChannel = appChannel;
            mChannelMask = channelMask;
            mSlot = slot;
            mCycle = cycle;
            mIndex = index;
        }

        /// kNoRecord when the place is another.
        int32_t Find(uint16_t appChannel, uint32_t channelMask, uint32_t slot, uint32_t cycle) const
        {
            // A frame without a side has a record, but the lookups find none.
            return appChannel == mAppChannel && channelMask == mChannelMask && slot == mSlot && cycle == mCycle &&
                           channelMask != 0
                       ? mIndex
                       : VDbCacheTables::kNoRecord;
        }

    private:
        /// No application channel is 0.
        uint16_t mAppChannel = 0;
        uint8_t mChannelMask = 0;
        uint8_t mCycle = 0;
        uint16_t mSlot = 0;
        int32_t mIndex = VDbCacheTables::kNoRecord;
    };

    VFlexRayDbCacheEx();

    void OnConfigurationClosed() override { Clear(); }
    void OnGlobalOptionChanged() override;
    void OnChipFlexRayCfgChange() override;
    void OnLorvoChanged() override { Rebuild(); }
    void OnLorvoClosing() override { Clear(); }

    void Clear();
    void Rebuild();

    /// The record of the frame that was extracted last, when it is in that place and the lock is off; otherwise null.
    const TDbCacheFrameRecord* FindExtractedFrame(uint16_t appChannel, uint32_t channelMask, uint32_t slot,
                                                  uint32_t cycle) const;
    // `GetFrame` and `GetPackedId` for any other place. The first out of line: 4 instructions a frame fewer on the
    // chain for the lookups of the frame extracted last.
    [[gnu::noinline]] const VERudIva::IFrameOrPDU* FindFrameElsewhere(uint16_t appChannel, int32_t id, uint32_t cycle,
                                                                      int32_t channelMask) const;
    void FindPackedIdElsewhere(uint32_t& packedId, int32_t slot, uint32_t cycle, uint16_t appChannel,
                               uint8_t channelMask) const;
    // These two leave the locking to their callers.
    const TDbCacheRecord* FindRecord(uint16_t appChannel, uint32_t channelMask, uint32_t id, uint32_t cycle) const;
    const TDbCacheRecord* FindRecordOfEvent(const VIFrReceiveMsg& msg) const;

    /// Merges the frame into its record, gives it its final flags and cuts its PDUs. Only for the extraction's own
    /// file, where it is inlined: 32 instructions a frame fewer in the extraction.
    [[gnu::always_inline]] inline TExtraction Extract(VIFrReceiveMsg& msg);
    /// The extraction of a frame in a place of the tables, under the hold of `guard`, or of none while the lock is off.
    /// Inlined: 40 instructions a frame fewer in the extraction.
    [[gnu::always_inline]] inline TExtraction ExtractUnder(VIFrReceiveMsg& msg, VDbCacheLock::VGuard* guard);
    /// The same while the lock is on.
    TExtraction ExtractHolding(VIFrReceiveMsg& msg);
    /// For a frame that the database does not know: makes its record. Only under an exclusive hold. Cold: 5
    /// instructions a frame fewer in the extraction.
    [[gnu::cold]] int32_t AddTrafficRecord(const VIFrReceiveMsg& msg);
    /// Clears the pending flag of a PDU that is to be sent; false for one that is not.
    bool TakeIfWanted(TDbCachePduRef& pdu) const
    {
        if (!pdu.mbPending)
            return false;
        // The rule of IsWanted for a PDU of a frame that is not null, with one test for the common case, an updated
        // PDU; the switch counts only when neither flag is set.
        const VIFrReceiveMsg& eventData = *pdu.mEventData;
        const uint32_t flags = eventData.mFlags & (kFrNullFrame | kFrPduUpdateBit);
        if (flags != kFrPduUpdateBit && (flags != 0 || !IsPduDispatchOn(eventData.mAppChannel)))
            return false;
        pdu.mbPending = false;
        return true;
    }
    /// `next` is the node that the frame goes to afterwards; its PDUs go the same way.
    void SendPdus(VRuntimeNode& next, VIFrReceiveMsg& frame, VKeptPduEvent& keptEvent);
    void SendPdusLeftByXcp(VRuntimeNode& next, VIFrReceiveMsg& frame);
    bool IsWanted(const VIFrReceiveMsg& pdu) const
    {
        return pdu.HasFlag(kFrPduUpdateBit) || IsPduDispatchOn(pdu.mAppChannel);
    }
    /// False when the PDU is to be dropped.
    bool TakeLoggedPdu(const VIFrReceiveMsg& pdu);

    int32_t mMizuEventCompatibilityMode = 0;
    bool mbReaderExtractsPdus = false;
    bool mbBuilt = false;
    uint8_t mDataFill = 0;
    uint16_t mChannelCount = 0;
    VDbCacheLock mLock;
    VDbCacheTables mTables;
    VLastExtraction mLastExtraction;
    NDbCache::VChannelValues mFibexPlusFlags;
    NDbCache::VChannelValues mStaticSlotCounts;
    NDbCache::VChannelValues mPduDispatchSwitches;
    VCurrentCycles mCurrentCycles{0};
    VLorvoRegistratorHelper mRegistration{this, kChangeId};
};
