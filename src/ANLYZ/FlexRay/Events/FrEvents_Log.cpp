/*
 * Turns events into log objects and hands them to the log writer. Each LogToQRF starts from
 * MakeLogObject, which fills the fields that the object types have in common, then adds its own
 * fields from the record and returns the result of QRWriteObject. Only the frame object, which
 * also serves PDUs, has a size that varies with its data.
 */
#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "Ostrec/LogWriter.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"

#include <algorithm>

namespace
{
// A TObject needs a kType and the common fields set here. The default size suits objects of fixed
// length; a caller whose data buffer is only partly filled passes the real length.
template <class TObject>
TObject MakeLogObject(const VIGeneralEvent& record, size_t size = sizeof(TObject))
{
    TObject object;
    object.mHeader.mObjectSize = static_cast<uint32_t>(size);
    object.mHeader.mObjectType = TObject::kType;
    object.mHeader.mTimeNS = record.mTimeNS;
    object.mAppChannel = record.mAppChannel;
    object.mChannelMask = record.GetSides();
    object.mCycle = record.mCycle;
    object.mIndex = record.mIndex;
    // Channel 1 goes to cluster 0.
    object.mCluster = record.mAppChannel - 1u;
    return object;
}
} // namespace

bool VFrError::LogToQRF(IQRLogWriter* log) const
{
    const VIFrError::VCtrlData& error = GetCtrlData();
    auto object = MakeLogObject<TLogFlexRayError>(GetMsg());
    object.mCtrlType = error.mCtrlType;
    object.mCode = error.mCode;
    object.mDetail = error.mDetail;
    object.mDetail2 = error.mDetail2;
    object.mDetail3 = error.mDetail3;
    return QRWriteObject(object.mHeader, log);
}

bool VFrStatus::LogToQRF(IQRLogWriter* log) const
{
    const VIFrStatus& msg = GetMsg();
    auto object = MakeLogObject<TLogFlexRayStatus>(msg);
    object.mWakeupState = msg.mWakeupState;
    object.mSyncState = msg.mCtrlData.mSyncState;
    object.mKind = msg.mCtrlData.mKind;
    object.mValue = msg.mCtrlData.mValue;
    object.mFlags = msg.mCtrlData.mFlags;
    object.mSymbolLength = msg.mCtrlData.mSymbolLength;
    object.mSymbol = static_cast<uint16_t>(msg.mSymbol);
    return QRWriteObject(object.mHeader, log);
}

bool VFrStartCycle::LogToQRF(IQRLogWriter* log) const
{
    const VIFrStartCycle& msg = GetMsg();
    auto object = MakeLogObject<TLogFlexRayStartCycle>(msg);
    object.mDirection = static_cast<uint8_t>(msg.mCycleDirection);
    object.mNmVectorLength = static_cast<uint16_t>(msg.mNmVectorLength);
    // Copies the whole vector, whatever mNmVectorLength says.
    std::ranges::copy(msg.mNmVector, object.mNmVector);
    object.mCtrlType = msg.mCtrlData.mCtrlType;
    object.mRateCorrection = msg.mCtrlData.mRateCorrection;
    object.mOffsetCorrection = msg.mCtrlData.mOffsetCorrection;
    object.mCorrectionFailedCounter = msg.mCtrlData.mCorrectionFailedCounter;
    object.mPassiveToActiveCounter = msg.mCtrlData.mPassiveToActiveCounter;
    object.mExtraWord = msg.mCtrlData.mExtraWord;
    return QRWriteObject(object.mHeader, log);
}

bool VFrReceiveMsgBase::LogToQRF(IQRLogWriter* log) const
{
    const VIFrReceiveMsg& msg = GetMsg();
    const std::span<const uint8_t> data = msg.GetValidData();
    // Only valid bytes count: with 16 of them the size is kSizeWithoutData + 16. mDataCount comes
    // from the same span, so the two agree.
    auto object = MakeLogObject<TLogFlexRayFrame>(msg, TLogFlexRayFrame::kSizeWithoutData + data.size());
    object.mDirection = msg.mDirection;
    object.mMessageId = msg.mMessageId;
    // The record has a single header CRC. With mask 1 it goes to A and B gets 0; with mask 3 both
    // get the same value.
    object.mHeaderCrcA = msg.mChannelMask & kChannelMaskA ? msg.mHeaderCrc : 0;
    object.mHeaderCrcB = msg.mChannelMask & kChannelMaskB ? msg.mHeaderCrc : 0;
    object.mByteCount = msg.mByteCount;
    object.mDataCount = static_cast<uint16_t>(data.size());
    object.mCtrlType = msg.mCtrlData.mCtrlType;
    object.mFrameState = msg.mCtrlData.mFrameState;
    object.mFrameFlags = msg.mFlags;
    object.mFrameCrc = GetFrameCRC();
    // 0 unless the spy flag is set.
    object.mFrameLengthNS = GetFrameLengthNS();
    if (IsPDU())
    {
        object.mPduCarrierSlot = msg.mCarrierSlot;
        // 0 also stands for a PDU that the database cannot place, so it does not prove that the
        // PDU starts the frame.
        object.mPduOffset = static_cast<uint16_t>(FindPduOffset().value_or(0));
    }
    else
    {
        object.mFrameCarrierSlot = msg.mCarrierSlot;
    }
    std::ranges::copy(data, object.mData);
    return QRWriteObject(object.mHeader, log);
}
