#include "ANLYZ/FlexRay/Diagnostics/DiagOnFlexRay.h"

#include "ANLYZ/FlexRay/Database/SlotInfo.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/Modules/DiagCallbacks.h"
#include "QzUtils/Output.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <set>

using namespace VERudIva;

namespace DiagOnFlexRay
{
namespace
{

bool IsDiagnostic(const IFrameOrPDU& object)
{
    const int32_t type = GetFrameOrPduServiceType(&object);
    return type >= kServiceDiagState && type <= kServiceTransportLayer;
}

VNsFlexRay::TSlotInfo ScheduleOf(const IFlexRayFrame& frame)
{
    return {.mSlotId = static_cast<uint16_t>(frame.GetSlotId()),
            .mBaseCycle = static_cast<uint8_t>(frame.GetBaseCycle()),
            .mCycleRepetition = static_cast<uint8_t>(frame.GetCycleRepetition()),
            .mChannelMask = static_cast<uint8_t>(frame.GetChannelMask())};
}

/// All zero for a PDU that no frame carries.
VNsFlexRay::TSlotInfo ScheduleOf(const IFlexRayPDU& pdu)
{
    std::vector<VNsFlexRay::TSlotInfo> schedules;
    for (const TPduPlacement& placement : pdu.GetPlacements())
        schedules.push_back(ScheduleOf(*placement.mFrame));
    VNsFlexRay::NormalizeFrameListOfPDU(schedules);

    if (schedules.size() > 1)
        WriteOutput(Severity::kError, "DiagOnFlexRay::readSlotInfo: ERROR: PDU " + pdu.GetName() +
                                          " is scheduled in more than one frame!");
    return schedules.empty() ? VNsFlexRay::TSlotInfo{} : schedules.front();
}

bool readSlotInfo(const IFrameOrPDU* object, TSlotInfo& info)
{
    const IFlexRayFrame* frame = AsDbFrame(object);
    const IFlexRayPDU* pdu = AsDbPdu(object);
    if (!frame && !pdu)
        return false;
    if (frame && frame->GetSlotAssignments().size() > 1)
    {
        WriteOutput(Severity::kError,
                    "DiagOnFlexRay::readSlotInfo: ERROR: Frame " + frame->GetName() + " is scheduled more than once!");
        return false;
    }

    const VNsFlexRay::TSlotInfo schedule = pdu ? ScheduleOf(*pdu) : ScheduleOf(*frame);
    info.mbValid = true;
    info.mbIsPdu = pdu != nullptr;
    info.mByteLength = static_cast<uint16_t>(object->GetByteLength());
    info.mSlotId = schedule.mSlotId;
    info.mBaseCycle = schedule.mBaseCycle;
    info.mCycleRepetition = schedule.mCycleRepetition;
    info.mChannelMask = schedule.mChannelMask;
    info.mPduId = pdu ? pdu->GetId() : TSlotInfo::kNoPduId;
    return true;
}

bool findSlotInfoInNetwork(const IDBNetwork& network, const TSlotInfo& wanted, TDiagFrameListEntry& entry)
{
    for (const IFrameOrPDU* object : network.FindFramesAndPdus(entry.mName))
        if (readSlotInfo(object, entry.mSlotInfo) && (!wanted.mbValid || wanted == entry.mSlotInfo))
            return true;
    return false;
}

} // namespace

TSlotInfo& TSlotInfo::operator=(const TSlotInfo& other)
{
    mbValid = other.mbValid;
    if (other.mbValid)
    {
        mbIsPdu = other.mbIsPdu;
        mByteLength = other.mByteLength;
        mSlotId = other.mSlotId;
        mBaseCycle = other.mBaseCycle;
        mCycleRepetition = other.mCycleRepetition;
        mChannelMask = other.mChannelMask;
        mPduId = other.mPduId;
    }
    return *this;
}

bool TSlotInfo::operator==(const TSlotInfo& other) const
{
    if (!mbValid || !other.mbValid)
        return mbValid == other.mbValid;
    if (mbIsPdu != other.mbIsPdu || mByteLength != other.mByteLength)
        return false;
    if (mbIsPdu)
        return mPduId == other.mPduId;
    return mSlotId == other.mSlotId && mBaseCycle == other.mBaseCycle && mCycleRepetition == other.mCycleRepetition &&
           mChannelMask == other.mChannelMask;
}

bool getDiagFrameList(uint16_t appChannel, const std::string& nodeText, bool sentByNode,
                      std::vector<TDiagFrameListEntry>& list)
{
    QzAssertInitializedFlexRayDll();

    list.clear();
    std::string database;
    std::string node;
    QzModules::GetDiagCallbacks().SplitNodeText(nodeText, database, node);

    for (const IDBNetwork* network : MakeNetworkRange(appChannel))
        for (const IFrameOrPDU* object : network->GetFramesAndPdus())
        {
            const bool wanted = node.empty() || IsSentBy(*object, node) == sentByNode;
            if (TSlotInfo info; wanted && IsDiagnostic(*object) && readSlotInfo(object, info))
                list.push_back({object->GetName(), info});
        }
    return true;
}

bool getSlotInfo(uint16_t appChannel, const std::string& text, TSlotInfo& info)
{
    QzAssertInitializedFlexRayDll();
    if (text.empty())
        return false;

    TDiagFrameListEntry entry;
    if (decodeFrameName(text, entry))
    {
        // A frame's text says all there is to know; a PDU may have moved to another frame since it was stored.
        info = entry.mSlotInfo;
        if (!info.mbIsPdu)
            return true;
    }
    else
    {
        entry.mName = text;
    }

    bool fibexPlus = false;
    for (const IDBNetwork* network : MakeNetworkRange(appChannel))
    {
        fibexPlus |= IsFibexPlusNetwork(network);
        bool found = findSlotInfoInNetwork(*network, info, entry);
        if (!found)
        {
            info.mbValid = false;
            found = findSlotInfoInNetwork(*network, info, entry);
        }
        if (found)
        {
            info = entry.mSlotInfo;
            return true;
        }
    }

    WriteOutput(Severity::kError, std::string("DiagOnFlexRay::getSlotInfo: ERROR: ") + (fibexPlus ? "PDU" : "Frame") +
                                      " '" + entry.mName + "' not found!");
    return false;
}

std::string GetSenderNodeOfPDUs(uint16_t appChannel, const std::vector<TDiagFrameListEntry>& list)
{
    QzAssertInitializedFlexRayDll();

    std::set<std::string> common;
    for (const TDiagFrameListEntry& entry : list)
        for (const IDBNetwork* network : MakeNetworkRange(appChannel))
        {
            const TCollection<IFrameOrPDU> objects = network->FindFramesAndPdus(entry.mName);
            if (objects.empty() || objects.front()->GetSenders().empty())
                continue;

            std::set<std::string> remaining;
            for (const IDBNode* sender : objects.front()->GetSenders())
                if (common.empty() || common.contains(sender->GetName()))
                    remaining.insert(sender->GetName());
            if (remaining.empty())
                return {};
            common = std::move(remaining);
        }
    return common.empty() ? std::string() : *common.begin();
}

} // namespace DiagOnFlexRay
