#include "ANLYZ/PERSMSG/ConfigFlexRayMessageRange.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/ConfigEvents/TextRecord.h"
#include "QzFrameworks/Persistence/Archive.h"

using namespace VNsFlexRay;
using enum VConfigEventMetaType;

namespace
{

const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VConfigFlexRayMessageRange>();

constexpr int kOldestRecord = 1;
constexpr int kRecordWithChannelMask = 2;

} // namespace

template <class Archive, class Self>
void VConfigFlexRayMessageRange::SerializeEntries(Archive& archive, Self& self)
{
    archive.template BaseBlock<VConfigMessageRange>(self);
    archive & self.mCycleOffset & self.mCycleRep;
    TFrameConditions::Serialize(archive, self.mConditions);
    archive & self.mChannelMask;
}

std::unique_ptr<VConfigFlexRayMessageRange> VConfigFlexRayMessageRange::CreateObject(std::istream& stream,
                                                                                     VConfEventOwnerInterface* owner)
{
    return TextRecord::ReadNew(std::unique_ptr<VConfigFlexRayMessageRange>(new VConfigFlexRayMessageRange), stream,
                               owner);
}

VConfigFlexRayMessageRange::VConfigFlexRayMessageRange()
{
    QzAssertInitializedFlexRayDll();
}

VConfigFlexRayMessageRange::VConfigFlexRayMessageRange(uint32_t lowId, uint32_t highId, const VAppChannel& channel,
                                                       int8_t channelMask, int32_t cycleOffset, int32_t cycleRep)
    : VFlexRayMessageConditions(lowId, highId, channel)
{
    QzAssertInitializedFlexRayDll();
    mChannelMask = channelMask;
    mCycleOffset = cycleOffset;
    mCycleRep = cycleRep;
}

VConfigFlexRayMessageRange::VConfigFlexRayMessageRange(VPersistency::VPersistentConstructor, int)
{
    InitForDeserialization();
    VReadArchive archive;
    SerializeEntries(archive, *this);
}

VBool VConfigFlexRayMessageRange::WriteObject() const
{
    return VWriteArchive::Run([this](VWriteArchive& archive) { SerializeEntries(archive, *this); });
}

bool VConfigFlexRayMessageRange::ReadObject(std::istream& stream)
{
    const int record = TextRecord::ReadVersion(stream, kOldestRecord, kRecordWithChannelMask);
    if (record == TextRecord::kBadVersion || TextRecord::ReadToken(stream) != sConfMsgRange ||
        !VConfigMessageRange::ReadObject(stream) ||
        !TextRecord::Read(stream, mCycleOffset, mCycleRep, mConditions.mNM, mConditions.mNullFrame,
                          mConditions.mReserved, mConditions.mStartup, mConditions.mSync))
        return false;

    int32_t mask = 0;
    if (record < kRecordWithChannelMask)
        TakeMaskFromChannel(*this, mask, kEitherSide);
    else if (!TextRecord::Read(stream, mask))
        return false;
    mChannelMask = static_cast<int8_t>(mask);
    return true;
}

void VConfigFlexRayMessageRange::WriteTextRecord(std::ostream& stream, TextRecordVersion version) const
{
    if (version < TextRecordVersion::k60)
    {
        VConfigMessageRange::WriteTextRecord(stream, std::min(version, TextRecordVersion::k51));
        return;
    }
    stream << sConfFlexRayMessageRange << " V2 ";
    VConfigMessageRange::WriteTextRecord(stream, version);
    TextRecord::Write(stream, mCycleOffset, mCycleRep, GetNM(), GetNullFrame(), GetReserved(), GetStartup(), GetSync(),
                      int32_t{mChannelMask});
}

bool VConfigFlexRayMessageRange::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    const VIFrReceiveMsg* record = GetFrameRecord(event);
    return record && record->mMessageId >= static_cast<int32_t>(GetLowId()) &&
           record->mMessageId <= static_cast<int32_t>(GetHighId()) &&
           (GetDirFlags() & ToDirFlags(record->mDirection)) != 0 &&
           ReduceCycle(record->mCycle, mCycleRep) == mCycleOffset && IsOnChannel(*record, GetChannel()) &&
           IsOnSide(*record, mChannelMask) && mConditions.AreMetBy(*record);
}

VConfigEventMetaTypeSet VConfigFlexRayMessageRange::GetMetaTypes() const
{
    return {sId,    sName,     sType,      sChannel, sChannelMask, sDirection, sBusType,
            sCycle, sCycleRep, sNullFrame, sStartup, sNM,          sSync};
}

bool VConfigFlexRayMessageRange::Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value)
{
    if (type == sId)
        return value.GetRange() && SetIds(value.GetRange()->mLow, value.GetRange()->mHigh);
    return VFlexRayMessageConditions::Set(type, value);
}

bool VConfigFlexRayMessageRange::Compare(const VConfigEvent& other) const
{
    return other.GetConfigEventType() == kFlexRayMessageRange &&
           *this == static_cast<const VConfigFlexRayMessageRange&>(other);
}

bool VConfigFlexRayMessageRange::operator==(const VConfigFlexRayMessageRange& other) const
{
    return VConfigMessageRange::operator==(other) && mCycleOffset == other.mCycleOffset &&
           mCycleRep == other.mCycleRep && mConditions == other.mConditions && mChannelMask == other.mChannelMask;
}
