/*
 * Writes bus events to a binary log and turns such a log back into records. On the way out,
 * VLoggingNode lets each event write its object through VLogFile, which collects the bytes in a
 * replacement file until Finish hands it to a group. On the way in, VLogReader::Next reads a
 * header, has ReadBody check the size and fetch the rest, and converts the object with the
 * matching ToRecord. Damage ends the reading with an exception.
 */
#include "app/Measurement/LogFile.h"

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "app/Error.h"

#include <algorithm>
#include <cerrno>

namespace
{
// Fills what the four kinds of record share; each ToRecord adds its own fields. The object's one
// time serves as both times of the record.
template <class TRecord, class TObject>
TRecord MakeRecord(const TObject& object)
{
    TRecord record;
    record.mTimeNS = record.mSecondTimeNS = object.mHeader.mTimeNS;
    record.mIndex = static_cast<uint16_t>(object.mIndex);
    record.mAppChannel = object.mAppChannel;
    record.mChannelMask = object.mChannelMask & VIGeneralEvent::kSidesMask;
    record.mCycle = static_cast<uint8_t>(object.mCycle);
    return record;
}

VIFrError ToRecord(const TLogFlexRayError& object)
{
    auto record = MakeRecord<VIFrError>(object);
    record.mCtrlData = {object.mCtrlType, object.mCode, object.mDetail, object.mDetail2, object.mDetail3};
    return record;
}

VIFrStatus ToRecord(const TLogFlexRayStatus& object)
{
    auto record = MakeRecord<VIFrStatus>(object);
    record.mCtrlData = {object.mSyncState, object.mKind, object.mValue, object.mFlags, object.mSymbolLength};
    record.mSymbol = object.mSymbol;
    record.mWakeupState = object.mWakeupState;
    return record;
}

VIFrStartCycle ToRecord(const TLogFlexRayStartCycle& object)
{
    auto record = MakeRecord<VIFrStartCycle>(object);
    std::ranges::copy(object.mNmVector, record.mNmVector);
    record.mNmVectorLength = object.mNmVectorLength;
    record.mCtrlData = {object.mCtrlType,
                        object.mRateCorrection,
                        object.mOffsetCorrection,
                        object.mCorrectionFailedCounter,
                        object.mPassiveToActiveCounter,
                        object.mExtraWord};
    record.mCycleDirection = object.mDirection;
    return record;
}

VIFrReceiveMsg ToRecord(const TLogFlexRayFrame& object)
{
    auto record = MakeRecord<VIFrReceiveMsg>(object);
    record.mDirection = static_cast<uint8_t>(object.mDirection);
    record.mDataCount = static_cast<uint8_t>(object.mDataCount);
    record.mByteCount = static_cast<uint8_t>(object.mByteCount);
    record.mMessageId = object.mMessageId;
    record.mFlags = object.mFrameFlags;
    record.mCarrierSlot = record.IsPDU() ? object.mPduCarrierSlot : object.mFrameCarrierSlot;
    // The object has a header CRC for each side, the record room for one: A's is taken whenever
    // the mask includes A, also for a frame on both sides, and B's otherwise.
    record.mHeaderCrc = object.mChannelMask & kChannelMaskA ? object.mHeaderCrcA : object.mHeaderCrcB;
    record.SetFrameCrc(object.mFrameCrc);
    record.mFrameLengthNS = object.mFrameLengthNS;
    record.mCtrlData = {static_cast<uint16_t>(object.mCtrlType), static_cast<uint16_t>(object.mFrameState)};
    std::ranges::copy(object.mData, record.mData);
    return record;
}
} // namespace

VLogFile::VLogFile(std::string file) : mFile(std::move(file)), mReplacement(std::make_unique<VFileReplacement>(mFile))
{
    if (mReplacement->GetError())
        throw VFileError::CannotWrite(mFile, mReplacement->GetError());
}

bool VLogFile::Write(std::span<const std::byte> object)
{
    return mReplacement->Write({reinterpret_cast<const char*>(object.data()), object.size()});
}

void VLogFile::Finish(VReplacementGroup& outputs)
{
    if (!mReplacement->Finish())
        throw VFileError::CannotWrite(mFile, mReplacement->GetError());
    // The group owns the replacement from here on and mReplacement is null, so a later Write would
    // have nothing to write to.
    outputs.Add(mFile, std::move(mReplacement));
}

void VLoggingNode::MainDispatcher(VGeneralEvent* event)
{
    if (!event->LogToQRF(&mLog))
        InsertStopEventInQueue();
    DispatchNext(event);
}

TBusRecord* VLogReader::Next()
{
    // The end of the file is a proper end only here, between two objects. A broken stream goes on
    // to ReadBytes, which reports the read error, so that it does not pass for a complete log.
    if (mStream.peek() == std::istream::traits_type::eof() && !mStream.bad())
        return nullptr;

    TLogObjectHeader header;
    ReadBytes(&header, sizeof header);
    if (header.mSignature != TLogObjectHeader::kSignature || header.mHeaderSize != sizeof header)
        Fail("no log object begins here");

    switch (header.mObjectType)
    {
    case LogObjectType::kFlexRayError:
        mRecord = ToRecord(ReadBody<TLogFlexRayError>(header));
        break;
    case LogObjectType::kFlexRayStatus:
        mRecord = ToRecord(ReadBody<TLogFlexRayStatus>(header));
        break;
    case LogObjectType::kFlexRayStartCycle:
        mRecord = ToRecord(ReadBody<TLogFlexRayStartCycle>(header));
        break;
    case LogObjectType::kFlexRayFrame:
        mRecord = ReadFrame(header);
        break;
    default:
        Fail("object type " + std::to_string(static_cast<uint32_t>(header.mObjectType)) + " is no FlexRay event");
    }
    // Moved on only after the whole object was read, so that Fail names the object's first byte:
    // after a first object of 80 bytes, a bad second one is reported at byte 80. Objects must
    // follow each other without padding, as nothing here skips it.
    mOffset += header.mObjectSize;
    return &mRecord;
}

VIFrReceiveMsg VLogReader::ReadFrame(const TLogObjectHeader& header)
{
    constexpr size_t kSmallest = TLogFlexRayFrame::kSizeWithoutData;
    const auto object = ReadBody<TLogFlexRayFrame>(header, kSmallest, kSmallest + kMaxPayloadBytes);
    // A frame object is only as long as its payload needs: with 16 data bytes it must have
    // kSizeWithoutData + 16 bytes.
    if (object.mDataCount != header.mObjectSize - kSmallest)
        Fail("the frame's " + std::to_string(object.mDataCount) + " data bytes do not agree with the object's size");
    return ToRecord(object);
}

template <class TObject>
TObject VLogReader::ReadBody(const TLogObjectHeader& header, size_t smallestSize, size_t largestSize)
{
    // The size comes from the file and decides how many bytes are read into the object, so it is
    // checked before the read.
    if (header.mObjectSize < smallestSize || header.mObjectSize > largestSize)
        Fail("an object of this type cannot have " + std::to_string(header.mObjectSize) + " bytes");
    // Members that are not named here are initialised as well, so the part of mData behind a short
    // payload, which ToRecord copies too, has a defined content.
    TObject object{.mHeader = header};
    ReadBytes(reinterpret_cast<char*>(&object) + sizeof header, header.mObjectSize - sizeof header);
    return object;
}

void VLogReader::ReadBytes(void* bytes, size_t count)
{
    if (mStream.read(static_cast<char*>(bytes), static_cast<std::streamsize>(count)))
        return;
    if (mStream.bad())
        throw VFileError::CannotRead(mFile, errno);
    Fail("the file ends inside an object");
}

void VLogReader::Fail(const std::string& problem) const
{
    throw VFileError(mFile, "byte " + std::to_string(mOffset), problem);
}
