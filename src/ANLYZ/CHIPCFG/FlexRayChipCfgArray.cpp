/*
 * Allocates, empties, copies and releases the channel structures, whose lists, text buffers and
 * parameter records hang on raw pointers. Initialising gives a channel empty lists, clearing
 * empties it but keeps the list heads and the record array, and deleting clears first and then
 * releases the rest. A copy gets its own lists, texts and records, so the caller owns it and has
 * to delete it. Copying a whole configuration also mirrors gateway channels onto their partners,
 * once all channels have been copied.
 */
#include "ANLYZ/CHIPCFG/FlexRayChipCfgArray.h"

#include "ANLYZ/CHIPCFG/FrStructMemory.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"

using namespace FrStructMemory;
using namespace VNsFlexRay;

namespace
{
std::span<FLEXRAYHW> ChannelsOf(const FLEXRAYCONFIGURATION& configuration)
{
    // The length counts only with an array behind it: a null array gives an empty span, and loops
    // over it do nothing.
    return {configuration.mArray, configuration.mArray ? configuration.mArrayLength : 0};
}

/// The channel onto which this one is mirrored; 0 when it is in no gateway mode.
int32_t GatewayPartnerOf(const FLEXRAYHW& channel)
{
    constexpr int32_t kGatewayModes[] = {4, 5};
    if (channel.mHwType >= kHwTypeCount)
        return 0;
    const FrNicConf& entry = channel.mFRNICConfArray[channel.mHwType];
    return std::ranges::count(kGatewayModes, entry.mOpMode) != 0 ? entry.mGatewayChannel : 0;
}

void Replace(FLEXRAYHW& target, const FLEXRAYHW& source)
{
    // Releases what the target owns before its pointers are overwritten. The source must therefore
    // be a different structure.
    VFlexRayChipCfgArray::DeleteFrStruct(target);
    target = VFlexRayChipCfgArray::CopyFromFrStruct(source);
}

/// The partner keeps only its own channel number and operation mode, and sends in no key slot.
void Mirror(FLEXRAYHW& target, const FLEXRAYHW& gateway, const FLEXRAYHW& partner)
{
    Replace(target, gateway);
    target.mChannel = partner.mChannel;
    FrNicConf& entry = target.mFRNICConfArray[gateway.mHwType];
    // Read from the partner's entry for the gateway's hardware type, which need not be the
    // partner's own type.
    entry.mOpMode = partner.mFRNICConfArray[gateway.mHwType].mOpMode;
    entry.mGatewayChannel = FrNicConf{}.mGatewayChannel;
    for (VIFlexRayKeySlotConfig& keySlot : entry.mKeySlots)
        keySlot.mMode = VIFlexRayKeySlotConfig::kModeOff;
}

void AllocateLists(FLEXRAYHW& frstruct)
{
    frstruct.mPassFilter = new (std::nothrow) FrListHead<FrPassFilterNode>;
    QZ_ASSERT(frstruct.mPassFilter, "frstruct->mPassFilter");
    frstruct.mNodeList = new (std::nothrow) FrListHead<FrClusterNode>;
    frstruct.mAssignedDBs = new (std::nothrow) FrListHead<FrDatabaseNode>;
}

void CopyAssignedDBs(FLEXRAYHW* dest, const FLEXRAYHW* src)
{
    QZ_ASSERT(dest, "dest != NULL");
    QZ_ASSERT(src, "src != NULL");
    if (!dest || !src)
        return;
    QZ_ASSERT(dest->mAssignedDBs, "dest->mAssignedDBs != NULL");
    for (const auto* node = FirstOf(src->mAssignedDBs); node && dest->mAssignedDBs; node = node->mNext)
        Terminate(Append(*dest->mAssignedDBs, *node).mName);
}

void CopyLists(FLEXRAYHW& copy, const FLEXRAYHW& source)
{
    AllocateLists(copy);
    if (source.mPassFilter && copy.mPassFilter)
    {
        // The host gets its filters back in reverse order.
        copy.mPassFilter->mCount = source.mPassFilter->mCount;
        for (const auto* node = source.mPassFilter->mFirst; node; node = node->mNext)
        {
            // The new node links to the previous first one, so A, B, C becomes C, B, A.
            copy.mPassFilter->mFirst = new FrPassFilterNode{.mNext = copy.mPassFilter->mFirst};
            CopyText(copy.mPassFilter->mFirst->mText, TextOf(node->mText));
        }
    }
    for (const auto* node = FirstOf(source.mNodeList); node && copy.mNodeList; node = node->mNext)
    {
        FrClusterNode& added = Append(*copy.mNodeList, *node);
        Terminate(added.mEcuName);
        Terminate(added.mControllerName);
    }
    CopyAssignedDBs(&copy, &source);
}
} // namespace

VFlexRayChipCfgArray::VFlexRayChipCfgArray()
{
    QzAssertInitializedFlexRayDll();
}

void VFlexRayChipCfgArray::InitFrArray(FLEXRAYCONFIGURATION& configuration, uint32_t length)
{
    configuration = {.mBusType = kFlexRayBusType, .mChannelCount = length, .mMaxChannelCount = length};
    if (length > 0)
        configuration.mArray = new (std::nothrow) FLEXRAYHW[length];
    // If the allocation fails, this length is 0 while the channel counts keep the requested
    // number: for 4 channels, 0 against 4.
    configuration.mArrayLength = configuration.mArray ? length : 0;
    for (FLEXRAYHW& channel : ChannelsOf(configuration))
        InitFrStruct(channel);
}

void VFlexRayChipCfgArray::InitFrStruct(FLEXRAYHW& frstruct)
{
    // Existing pointers are dropped, not freed, so a structure in use has to go through
    // DeleteFrStruct first.
    frstruct = FLEXRAYHW();
    AllocateLists(frstruct);
}

void VFlexRayChipCfgArray::ClearFrArray(FLEXRAYCONFIGURATION& configuration)
{
    for (FLEXRAYHW& channel : ChannelsOf(configuration))
        ClearFrStruct(channel);
}

void VFlexRayChipCfgArray::ClearFrStruct(FLEXRAYHW& frstruct)
{
    FrProtocolParamSet& parameters = frstruct.mProtocolParamSet;
    parameters.mDescBytes = {};
    parameters.mDescWord = 0;
    SetField(parameters.mHeadline, "");
    SetField(parameters.mFileExtension, "");
    // The records are reset in place; their array keeps its size until DeleteFrStruct.
    std::ranges::fill(RecordsOf(parameters), FrParamRecord());

    const FrNicConf initial;
    for (FrNicConf& entry : frstruct.mFRNICConfArray)
    {
        // The mode list is not among these buffers; DeleteFrStruct frees it.
        for (const TBuffer& buffer : {kDefaults, kDescription, kUserParams, kHeadline, kExtension, kVersion})
            buffer.Free(entry);
        entry.mOpMode = initial.mOpMode;
        entry.mGatewayChannel = initial.mGatewayChannel;
        entry.mBypassDyn = initial.mBypassDyn;
    }

    ClearList(frstruct.mPassFilter);
    ClearList(frstruct.mNodeList);
    ClearList(frstruct.mAssignedDBs);
    frstruct.mLocalParamEquality = 0;
}

void VFlexRayChipCfgArray::DeleteFrArray(FLEXRAYCONFIGURATION& configuration)
{
    for (FLEXRAYHW& channel : ChannelsOf(configuration))
        DeleteFrStruct(channel);
    // The channels have to be emptied before this, while their pointers can still be reached. With
    // a null array and length 0 afterwards, a second call does nothing.
    delete[] std::exchange(configuration.mArray, nullptr);
    configuration.mArrayLength = 0;
}

void VFlexRayChipCfgArray::DeleteFrStruct(FLEXRAYHW& frstruct)
{
    // Has to run while the list heads still exist, because it empties the lists through them.
    ClearFrStruct(frstruct);
    ResizeRecords(frstruct.mProtocolParamSet, 0);
    for (FrNicConf& entry : frstruct.mFRNICConfArray)
    {
        kModeList.Free(entry);
        entry.mTrigOutCondition = {};
    }
    frstruct.mTrigOut = {};
    frstruct.mTrigIn = {};
    delete std::exchange(frstruct.mPassFilter, nullptr);
    delete std::exchange(frstruct.mNodeList, nullptr);
    delete std::exchange(frstruct.mAssignedDBs, nullptr);
}

FLEXRAYCONFIGURATION VFlexRayChipCfgArray::CopyFromFrArray(const FLEXRAYCONFIGURATION& source)
{
    const std::span<const FLEXRAYHW> channels = ChannelsOf(source);
    FLEXRAYCONFIGURATION copy;
    // Sets the channel counts to the array length, so the source's own counts, which may differ,
    // are put back afterwards.
    InitFrArray(copy, static_cast<uint32_t>(channels.size()));
    copy.mBusType = source.mBusType;
    copy.mChannelCount = source.mChannelCount;
    copy.mMaxChannelCount = source.mMaxChannelCount;

    const std::span<FLEXRAYHW> copies = ChannelsOf(copy);
    for (size_t index = 0; index < copies.size(); ++index)
        Replace(copies[index], channels[index]);
    // Of several gateways with the same partner, the last one wins.
    for (const FLEXRAYHW& channel : channels)
    {
        // Partners are counted from 1, so partner 2 is element 1. A number of 0 or beyond the
        // copied channels is skipped. Mirror reads gateway and partner from the source, so an
        // earlier mirroring does not affect a later one.
        const int32_t partner = GatewayPartnerOf(channel);
        if (partner >= 1 && partner <= std::ssize(copies))
            Mirror(copies[partner - 1], channel, channels[partner - 1]);
    }
    return copy;
}

FLEXRAYHW VFlexRayChipCfgArray::CopyFromFrStruct(const FLEXRAYHW& source)
{
    // Every pointer of this plain copy is replaced below.
    FLEXRAYHW copy = source;
    copy.mReservedBlock = {};
    Terminate(copy.mNodeSelectedECU);
    Terminate(copy.mNodeSelectedController);
    Terminate(copy.mSelectedDatabase);

    FrProtocolParamSet& parameters = copy.mProtocolParamSet;
    Terminate(parameters.mHeadline);
    Terminate(parameters.mFileExtension);
    // Still points to the source's records here, and is cleared so that the resize cannot take
    // them for the copy's own.
    parameters.mParamArray = nullptr;
    ResizeRecords(parameters, RecordsOf(source.mProtocolParamSet).size());
    std::copy_n(source.mProtocolParamSet.mParamArray, parameters.mParamCount, parameters.mParamArray);

    for (FrNicConf& entry : copy.mFRNICConfArray)
    {
        for (const TBuffer& buffer : {kUserParams, kDescription, kDefaults, kHeadline, kExtension, kModeList, kVersion})
        {
            // Takes the source's pointer out of the entry before Set stores the text anew, so that
            // Set finds no buffer that belongs to the source. A null pointer stays null.
            if (const char* text = std::exchange(buffer.mPointerIn(entry), nullptr))
                buffer.Set(entry, buffer.TextIn(text));
        }
    }

    // The copy's list pointers are still those of the source, which is why they are replaced
    // without being freed.
    CopyLists(copy, source);
    return copy;
}
