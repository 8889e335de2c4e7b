#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "MizuLib/fnFlexRay.h"
#include "QzFrameworks/Database/SignalStartValues.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/Modules/BlocksCallbacks.h"
#include "QzUtils/Assert.h"
#include "QzUtils/Format.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <algorithm>

using VERudIva::IDBNetwork;
using VERudIva::IFrameOrPDU;

namespace
{
struct TLookupWarning
{
    const char* mOnChannel;
    const char* mInNetwork;
};

constexpr TLookupWarning kFrameMissing{"DBLookup: FlexRay frame with slot ID %i not found",
                                       "DBLookup: FlexRay frame with slot ID %i not found in database '%s'"};
constexpr TLookupWarning kPduMissing{"DBLookup: FlexRay pdu with frame ID %i not found",
                                     "DBLookup: FlexRay pdu with frame ID %i not found in database '%s'"};

/// Hands the result of a lookup on, with a warning when there is none.
const IFrameOrPDU* WarnIfMissing(const IFrameOrPDU* found, const TLookupWarning& warning, uint32_t id,
                                 const IDBNetwork* network = nullptr)
{
    if (found)
        return found;

    const auto number = static_cast<int32_t>(id);
    const std::string text = network ? Sprintf(warning.mInNetwork, number, gDBLibManager.GetDBNetworkName(network))
                                     : Sprintf(warning.mOnChannel, number);
    QzModules::GetBlocksCallbacks().WriteScriptMessage(Severity::kWarning, text);
    return nullptr;
}

bool CheckNetwork(const IDBNetwork* dbNetwork, const char* nullExpression = "dbNetwork != nullptr")
{
    QZ_ASSERT(dbNetwork, nullExpression);
    const IDBNetwork* cluster = AsDbNetwork(dbNetwork);
    QZ_ASSERT(cluster, "cluster");
    return cluster != nullptr;
}

/// A received frame knows only its cycle; the cache knows the base cycle and the repetition. False without a frame.
bool CompleteTiming(mizuFlexRayEvent* msg)
{
    QZ_ASSERT(msg, "msg");
    if (msg && msg->mBaseCycle == 0 && msg->mCycleRepetition == 0)
    {
        uint32_t packedId = 0;
        GetFlexRayDbCacheInstance().GetPackedId(packedId, msg->mSlot, msg->mCycle, msg->mAppChannel, msg->mChannelMask);
        msg->mBaseCycle = static_cast<uint8_t>(PackedFrameId::GetBaseCycle(packedId));
        msg->mCycleRepetition = static_cast<uint8_t>(PackedFrameId::GetRepetition(packedId));
    }
    return msg != nullptr;
}

const IFrameOrPDU* FindFrame(const mizuFlexRayEvent& msg, const VDbObjectRange& networks)
{
    return FindFrameTriggering(msg.mSlot, msg.mBaseCycle, msg.mCycleRepetition, msg.mChannelMask, networks);
}

uint32_t GetPduId(const mizuFlexRayEvent& msg)
{
    return msg.mRecord ? msg.mRecord->mMessageId : msg.mSlot;
}

int32_t SetStartValues(const IFrameOrPDU* dbObject, std::span<uint8_t> data)
{
    return dbObject ? SetSignalStartValues(dbObject, SignalDefinitionType::kFlexRay, data) : 1;
}
} // namespace

const IFrameOrPDU* fnGetDbLookupFrFrame(mizuFlexRayEvent* msg)
{
    if (!CompleteTiming(msg))
        return nullptr;
    return WarnIfMissing(FindFrame(*msg, MakeNetworkRange(msg->mAppChannel)), kFrameMissing, msg->mSlot);
}

const IFrameOrPDU* fnGetDbLookupFrFrameDb(const IDBNetwork* dbNetwork, mizuFlexRayEvent* msg)
{
    if (!CheckNetwork(dbNetwork, "dbNetwork != NULL") || !CompleteTiming(msg))
        return nullptr;
    const IFrameOrPDU* frame =
        dbNetwork->FindFrame(msg->mSlot, msg->mBaseCycle, msg->mCycleRepetition, msg->mChannelMask);
    return WarnIfMissing(frame, kFrameMissing, msg->mSlot, dbNetwork);
}

const IFrameOrPDU* fnGetDbLookupFrPdu(const mizuFlexRayEvent* msg)
{
    return WarnIfMissing(FindPduById(GetPduId(*msg), MakeNetworkRange(msg->mAppChannel)), kPduMissing, msg->mSlot);
}

const IFrameOrPDU* fnGetDbLookupFrPduDb(const IDBNetwork* dbNetwork, const mizuFlexRayEvent* msg)
{
    if (!CheckNetwork(dbNetwork))
        return nullptr;
    return WarnIfMissing(dbNetwork->FindPdu(GetPduId(*msg)), kPduMissing, msg->mSlot, dbNetwork);
}

const IFrameOrPDU* fnGetDbLookupFrPduVarFibexPlus(const mizuFlexPDU* pdu)
{
    return WarnIfMissing(FindPduById(pdu->mPduId, MakeNetworkRange(pdu->mAppChannel)), kPduMissing, pdu->mPduId);
}

const IFrameOrPDU* fnGetDbLookupFrPduVarFibexPlusDb(const IDBNetwork* dbNetwork, const mizuFlexPDU* pdu)
{
    if (!CheckNetwork(dbNetwork))
        return nullptr;
    return WarnIfMissing(dbNetwork->FindPdu(pdu->mPduId), kPduMissing, pdu->mPduId, dbNetwork);
}

const char* fnGetFrFrameName(mizuFlexRayEvent* msg)
{
    QzAssertInitializedFlexRayDll();
    const IFrameOrPDU* frame = CompleteTiming(msg) ? FindFrame(*msg, MakeNetworkRange(msg->mAppChannel)) : nullptr;
    return frame ? frame->GetName().c_str() : "";
}

int32_t fnSetSignalStartValuesFrFrame(mizuFlexRayEvent* msg)
{
    return SetStartValues(FindFrame(*msg, MakeNetworkRange()), msg->mData);
}

int32_t fnSetSignalStartValuesFrFrameByte(mizuFlexRayEvent* msg, uint8_t value)
{
    std::ranges::fill(msg->mData, value);
    return fnSetSignalStartValuesFrFrame(msg);
}

int32_t fnSetSignalStartValuesFrPdu(mizuFlexPDU* pdu)
{
    return SetStartValues(FindPduById(pdu->mPduId, MakeNetworkRange()), pdu->mData);
}

int32_t fnSetSignalStartValuesFrPduByte(mizuFlexPDU* pdu, uint8_t value)
{
    std::ranges::fill(pdu->mData, value);
    return fnSetSignalStartValuesFrPdu(pdu);
}
