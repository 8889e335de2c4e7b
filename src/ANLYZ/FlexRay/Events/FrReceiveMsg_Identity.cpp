/*
 * Decides which FlexRay receive events count as the same trace line. UniqEq compares two events in
 * detail, while Hash condenses one event into a key, built from the matching database frame where
 * one is found. When multiplexed frames are shown separately, the multiplexor value also takes
 * part, so the events of one frame split by it. The key leaves out direction and flags, so unequal
 * events may share a hash and UniqEq has to tell them apart.
 */
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/Events/FrEventSupport.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/Trace/TraceLineDatabaseUtility.h"
#include "QzFrameworks/Trace/TraceProtocols.h"
#include "QzUtils/Ini.h"
#include "VERudIvaUtils/DbLibUtils.h"

bool gShowInCycleRepFramesOnSepLines =
    VGetPrivateProfileIntA("FlexRay", "ShowInCycleRepFramesOnSepLines", gRelamoIniPath) != 0;

namespace
{
// During a running measurement the cache supplies the frame; otherwise the database networks of
// the channel are searched by cycle pattern.
const VERudIva::IFlexRayFrame* FindDbFrameForHash(const VIFrReceiveMsg& msg)
{
    if (gIsRTRunning == kRTRunning)
        return AsDbFrame(GetFlexRayDbCacheInstance().GetFrameOfEvent(msg));

    const VDbObjectRange networks = MakeNetworkRange(msg.mAppChannel);
    // Repetitions are powers of two, tried from the most general one, and the base cycle is the
    // remainder. Cycle 5 is tried as 0 of 1, 1 of 2, 1 of 4, 5 of 8 and so on; the first match
    // wins.
    for (uint32_t repetition = 1; repetition <= kCycleCount; repetition *= 2)
    {
        if (const auto* frame =
                FindFrameTriggering(msg.mMessageId, msg.mCycle % repetition, repetition, msg.GetSides(), networks))
            return frame;
    }
    return nullptr;
}

uint32_t GetHashKey(const VIFrReceiveMsg& msg, const VERudIva::IFlexRayFrame* frame)
{
    constexpr uint32_t kInDatabase = 1u << 30;

    // All slots of a database frame share a line.
    const bool severalSlots = frame && frame->GetSlotAssignments().size() > 1;
    // The first assigned slot stands for the others: a frame assigned to slots 10 and 20 gets 10
    // in both cases.
    uint32_t key = severalSlots ? static_cast<uint32_t>(frame->GetSlotAssignments().front().mSlotId) : msg.mMessageId;
    if (msg.mChannelMask & kChannelMaskB)
        key |= PackedFrameId::kSideB;
    // Slot 0 is passed because the key already holds the slot. The database bit keeps a known
    // frame apart from an unknown one in the same slot.
    if (frame)
        key |= PackedFrameId::Make(0, frame->GetBaseCycle(), frame->GetCycleRepetition()) | kInDatabase;
    return key;
}
} // namespace

bool VFrReceiveMsgBase::IsShownByMultiplexor(const VERudIva::IFrameOrPDU* dbObject)
{
    return VTraceControlGlobalOptions::Instance().mbShowMultiplexedSeparately && dbObject && dbObject->GetMultiplexor();
}

VBool VFrReceiveMsgBase::UniqEq(const VGeneralEvent& other) const
{
    if (!IsSameTypeAndChannel(*this, other))
        return kFalse;

    const VIFrReceiveMsg& msg = GetMsg();
    const auto& otherMsg = *static_cast<const VIFrReceiveMsg*>(other.GetRecord());
    if (msg.GetSides() != otherMsg.GetSides() || msg.mDirection != otherMsg.mDirection)
        return kFalse;

    const VERudIva::IFrameOrPDU* dbObject = GetDbObject();
    if (dbObject != GetFlexRayDbCacheInstance().GetFrameOfEvent(otherMsg))
        return kFalse;
    // Different slots of one database frame still match unless separate lines are configured.
    // Without a database object, the ids must agree.
    if ((!dbObject || gShowInCycleRepFramesOnSepLines) && msg.mMessageId != otherMsg.mMessageId)
        return kFalse;
    // The exclusive or leaves the bits that differ, so a null frame never equals a data frame.
    if ((msg.mFlags ^ otherMsg.mFlags) & (kFrNullFrame | kFrDataValid | kFrError))
        return kFalse;

    return !IsShownByMultiplexor(dbObject) || NTraceLineDatabaseUtility::MultiplexorValuesEqual(
                                                  *dbObject, *dbObject, msg.GetHeldData(), otherMsg.GetHeldData());
}

uint32_t VFrReceiveMsgBase::Hash() const
{
    constexpr uint32_t kGoldenRatio = 0x9E3779B9;
    static const bool sUseRecordIndex = VGetPrivateProfileIntA("FlexRay", "newHash", gRelamoIniPath) != 0;

    const VIFrReceiveMsg& msg = GetMsg();
    if (IsPDU())
        return msg.mMessageId;
    // This path skips the frame search and the multiplexor value. The setting is read once, on the
    // first call.
    if (sUseRecordIndex && !GetFlexRayDbCacheInstance().IsGeneric())
        return VFlexRayDbCacheEx::Instance().GetFrameRecordIndex(msg.mAppChannel, msg.mMessageId, msg.mCycle,
                                                                 GetChannelMask());

    const VERudIva::IFlexRayFrame* frame = FindDbFrameForHash(msg);
    const uint32_t key = GetHashKey(msg, frame);
    if (!VTraceControlGlobalOptions::Instance().mbShowMultiplexedSeparately)
        return key;

    uint32_t hash = key + kGoldenRatio;
    if (IsShownByMultiplexor(frame))
        NTraceLineDatabaseUtility::BuildMultiplexorHash(*frame, msg.GetValidData(), hash);
    return hash;
}
