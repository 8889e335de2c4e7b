/*
 * Builds the extended cache from the mapped networks and attaches clients' objects to its records.
 * The single instance registers for chip configuration changes and fills itself on first use. A
 * rebuild empties the tables, enters network after network and only then completes them, since the
 * records are laid out at the end.
 */
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "QzUtils/Ini.h"
#include "VERudIvaUtils/DbLibUtils.h"

using namespace NDbCache;

IFlexRayDbCacheEx& GetFlexRayDbCacheExInstance()
{
    return VFlexRayDbCacheEx::Instance();
}

VFlexRayDbCacheEx& VFlexRayDbCacheEx::Instance()
{
    AssertInitializedInline();
    static VFlexRayDbCacheEx sInstance;
    return sInstance;
}

VFlexRayDbCacheEx::VFlexRayDbCacheEx()
{
    QzAssertInitializedFlexRayDll();
    mMizuEventCompatibilityMode = VGetPrivateProfileIntA("FlexRay", "MIZUEventCompatibilityMode", gRelamoIniPath);
    QzModules::GetControlCallbacks().GetFlexRayControl().RegisterChipCfgSink(this);
    Rebuild();
}

VFlexRayDbCacheEx::~VFlexRayDbCacheEx()
{
    ReleaseRecordObjects();
    QzModules::GetControlCallbacks().GetFlexRayControl().UnregisterChipCfgSink(this);
}

void VFlexRayDbCacheEx::OnGlobalOptionChanged()
{
    // A new default data fill alone does not lead to a rebuild; it is read at the next one.
    if (GetFlexRayChannelCount() != mChannelCount)
        Rebuild();
}

void VFlexRayDbCacheEx::OnChipFlexRayCfgChange()
{
    // The rebuild comes first because it sets the channel count that bounds the loop.
    Rebuild();
    if (const IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer())
    {
        for (uint16_t channel = 1; channel <= mChannelCount; ++channel)
            SetPduDispatch(channel, container->GetDispatchPDU(channel));
    }
}

void VFlexRayDbCacheEx::Clear()
{
    // Forgotten even when no tables are built and the rest is skipped.
    mLastExtraction = {};
    if (!mbBuilt)
        return;
    mbBuilt = false;
    mTables.Reset(mChannelCount, mDataFill);
    mCurrentCycles.SetAll(0);
    mStaticSlotCounts = ReadStaticSlotCounts();
}

void VFlexRayDbCacheEx::Rebuild()
{
    Clear();
    mDataFill = QzModules::GetMainCallbacks().GetCurrentConfiguration().mDefaultDataFill > 0 ? 0xFF : 0;
    mChannelCount = GetFlexRayChannelCount();
    mTables.Reset(mChannelCount, mDataFill);
    // Without channels the cache stays unbuilt, so the next Clear leaves the tables alone.
    if (mChannelCount == 0)
        return;

    mbBuilt = true;
    mStaticSlotCounts = ReadStaticSlotCounts();
    for (const auto& [network, appChannel] : GetMappedNetworks(std::min(mChannelCount, kMaxFlexRayChannels)))
    {
        mFibexPlusFlags.Set(appChannel, IsFibexPlusNetwork(&network));
        mTables.AddNetwork(network, appChannel, mStaticSlotCounts.Get(appChannel));
    }
    mTables.Complete();

    // Read once per process, at the first rebuild that finds a channel; later changes to the
    // setting have no effect.
    static const bool sReaderExtractsPdus =
        VGetPrivateProfileIntA("FlexRay", "PDUExtractionInQRFReader", gRelamoIniPath) != 0;
    mbReaderExtractsPdus = sReaderExtractsPdus;
}

bool VFlexRayDbCacheEx::AttachRecordObject(IDbCacheRecordObject* object, uint16_t appChannel, uint8_t channelMask,
                                           uint32_t id, uint32_t cycle)
{
    // Exclusive even without a new record: the lookups read the object.
    auto guard = mLock.HoldUpgradable();
    guard.Upgrade();

    TDbCacheRecord* record = nullptr;
    // An id is tried as a slot first. One that gives no place, such as 2048, the first in the PDU
    // index table, is looked up as a PDU.
    if (mTables.IsPlace(appChannel, id, cycle))
    {
        const int32_t index = mTables.FindFrameIndex(appChannel, GetSide(channelMask), id, cycle);
        // The address is taken only after a traffic record may have been added, because adding one
        // can move the frame records.
        record = &mTables.GetFrame(
            index != VDbCacheTables::kNoRecord ? index : mTables.AddTrafficRecord(appChannel, channelMask, id));
    }
    else if (const int32_t index = mTables.FindPduIndex(appChannel, id); index != VDbCacheTables::kNoRecord)
    {
        record = &mTables.GetPdu(index);
    }
    // Only an unknown PDU gets here: a frame place without a record has just been given one.
    if (!record)
        return false;

    mTables.AttachClientObject(*record, TClientObject(object));
    return true;
}
