/*
 * Maps places on the bus, given by application channel, side, slot and cycle, to the descriptors
 * of the XCP PDUs sent there. ReadFibex builds one table for each application channel and has the
 * factory set up the decoding channels; the lookups then only read. A change in the databases
 * rebuilds everything, so descriptor pointers must not be kept across it.
 */
#include "ANLYZ/FlexRay/Xcp/FlexRayXCPExtractor.h"

#include "ANLYZ/FlexRay/DbCache/DbCacheCommon.h"
#include "ANLYZ/FlexRay/Xcp/XcpOnFlx.h"
#include "ANLYZ/FlexRay/Xcp/XcpOnFlxFactory.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Database/DBLibManager.h"

namespace
{
constexpr uint32_t kSideBKey = 0x400000;

// The side bit lies above the 16 slot bits, so the sides cannot collide: slot 5 is key 5 on side A
// and 0x400005 on side B. A mask for both sides counts as B, when storing as well as when
// searching.
uint32_t MakeKey(int32_t slot, int32_t channelMask)
{
    return static_cast<uint16_t>(slot) | (channelMask > kChannelMaskA ? kSideBKey : 0);
}
} // namespace

VFlexRayXCPExtractor& VFlexRayXCPExtractor::Instance()
{
    static VFlexRayXCPExtractor sInstance;
    // Built after the instance and therefore destroyed before it, so the registration never
    // outlasts its target.
    static const VLorvoRegistratorHelper sRegistration(&sInstance, kChangeId);
    return sInstance;
}

void VFlexRayXCPExtractor::InitMeasurement()
{
    for (const auto& descriptor : mDescriptors)
    {
        if (VXcpOnFlx* channel = descriptor->GetChannel())
            channel->InitMeasurement();
    }
}

void VFlexRayXCPExtractor::EndMeasurement()
{
    for (const auto& descriptor : mDescriptors)
    {
        if (VXcpOnFlx* channel = descriptor->GetChannel())
            channel->EndMeasurement();
    }
}

VFlexRayXCPDescriptor* VFlexRayXCPExtractor::FindDescriptor(const TTable& table, int32_t slot, int32_t cycle,
                                                            int32_t channelMask)
{
    const auto found = table.find(MakeKey(slot, channelMask));
    if (found == table.end())
        return nullptr;

    for (const auto& [baseCycle, repetition, descriptor] : found->second)
    {
        // Cycle 13 with repetition 4 gives 1 and so meets base cycle 1. Repetition 0 means that
        // single cycle only.
        const auto inPeriod = static_cast<uint32_t>(repetition != 0 ? cycle % repetition : cycle);
        if (inPeriod == baseCycle)
            return descriptor;
    }
    return nullptr;
}

bool VFlexRayXCPExtractor::HasDescriptors() const
{
    // Asks the tables, because a descriptor may be kept without having any place.
    return std::any_of(mTables.begin(), mTables.end(), [](const TTable& table) { return !table.empty(); });
}

void VFlexRayXCPExtractor::Init()
{
    Clear();
    ReadFibex();
}

void VFlexRayXCPExtractor::Clear()
{
    // The channels refer to the descriptors and the tables point at them, so the descriptors go
    // last.
    VXcpOnFlxFactory::Instance().Clear();
    mTables.clear();
    mChannelsWithPlaces = 0;
    mDescriptors.clear();
}

void VFlexRayXCPExtractor::ReadFibex()
{
    VXcpOnFlxFactory& factory = VXcpOnFlxFactory::Instance();
    // The constructor comes here without Clear, so the factory is emptied here as well.
    factory.Clear();
    if (!gDBLibManager.HasDatabase())
        return;

    const uint16_t channelCount = GetFlexRayChannelCount();
    mTables.resize(channelCount);
    // The factory needs a descriptor before it is known whether the PDU is XCP. One that is not
    // kept serves the next PDU.
    auto descriptor = std::make_shared<VFlexRayXCPDescriptor>();
    for (const auto& [network, appChannel] : NDbCache::GetMappedNetworks(channelCount))
    {
        for (const VERudIva::IFlexRayPDU* pdu : network.GetPdus())
        {
            if (factory.Create(*pdu, *descriptor) == VXcpOnFlxFactory::Result::kNoXcpPdu)
                continue;
            // A descriptor with a channel stays even without a place: the channel points at it.
            if (AddEntries(mTables[appChannel - 1], *pdu, *descriptor) || descriptor->GetChannel())
                mDescriptors.push_back(std::exchange(descriptor, std::make_shared<VFlexRayXCPDescriptor>()));
        }
    }
    // Limited to the width of the mask, since a wider shift would be undefined. MayCarryXcp says
    // yes for the channels beyond, and their tables decide.
    for (int32_t channel = 0; channel < std::min<int32_t>(std::ssize(mTables), kChannelBits); ++channel)
    {
        if (!mTables[channel].empty())
            mChannelsWithPlaces |= uint64_t{1} << channel;
    }
}

bool VFlexRayXCPExtractor::AddEntries(TTable& table, const VERudIva::IFlexRayPDU& pdu,
                                      VFlexRayXCPDescriptor& descriptor)
{
    bool added = false;
    for (const VERudIva::TPduPlacement& placement : pdu.GetPlacements())
    {
        for (const VERudIva::TSlotAssignment& assignment : placement.mFrame->GetSlotAssignments())
        {
            // A list created here gets its first entry below, so a table that is not empty holds
            // at least one place.
            std::vector<TEntry>& entries = table[MakeKey(assignment.mSlotId, pdu.GetChannelMask())];
            const uint32_t baseCycle = assignment.mBaseCycle % kCycleCount;
            // The first PDU keeps the place, even if the repetitions differ.
            if (std::any_of(entries.begin(), entries.end(),
                            [baseCycle](const TEntry& entry) { return entry.mBaseCycle == baseCycle; }))
                continue;
            entries.push_back({baseCycle, assignment.mCycleRepetition, &descriptor});
            added = true;
        }
    }
    return added;
}
