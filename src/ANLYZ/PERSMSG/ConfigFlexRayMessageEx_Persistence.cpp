#include "ANLYZ/PERSMSG/ConfigFlexRayMessageEx.h"
#include "QzFrameworks/ConfigEvents/TextRecord.h"
#include "QzFrameworks/Persistence/Archive.h"

using namespace VNsFlexRay;

namespace
{

const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VConfigFlexRayMessageEx>();

/// The versions of the text record, by what each has added.
enum RecordVersion
{
    kOldest = 0,
    kWithCycles = 1,
    kWithNullFrameAndStartup = 2,
    kWithChannelMask = 3,
    kWithName = 4,
    kWithFrameStateClasses = 5,
};

/// The versions of the record behind the tag sConfFlexRayV6Msg.
enum V6RecordVersion
{
    kV6Oldest = 1,
    kV6WithConditions = 2,
};

RecordVersion RecordVersionOf(TextRecordVersion fileVersion)
{
    switch (fileVersion)
    {
    case TextRecordVersion::k52:
        return kWithCycles;
    case TextRecordVersion::k60:
        return kWithChannelMask;
    case TextRecordVersion::k71:
        return kWithFrameStateClasses;
    default:
        return kWithName;
    }
}

} // namespace

template <class Archive, class Self>
void VConfigFlexRayMessageEx::SerializeNumbers(Archive& archive, Self& self)
{
    auto& conditions = self.mConditions;
    archive.template BaseBlock<VConfigMessage>(self);
    archive & self.mPackedId & conditions.mNM & conditions.mSync & conditions.mReserved & self.mFrameState;
    archive & self.mCycleOffset & self.mCycleRep & conditions.mNullFrame & conditions.mStartup & self.mChannelMask;
}

VConfigFlexRayMessageEx::VConfigFlexRayMessageEx(VPersistency::VPersistentConstructor, int)
{
    InitForDeserialization();
    std::string name;
    bool isPdu = false;
    VReadArchive archive;
    SerializeNumbers(archive, *this);
    archive >> name >> isPdu;
    PostDeserialization(name, isPdu);
}

VBool VConfigFlexRayMessageEx::WriteObject() const
{
    mbConvertFrameState = false;
    return VWriteArchive::Run(
        [this](VWriteArchive& archive)
        {
            SerializeNumbers(archive, *this);
            archive << GetStoredName() << IsBoundToPdu();
        });
}

std::string VConfigFlexRayMessageEx::GetStoredName() const
{
    return GetDbObject() && !GetDbMessage().GetName().empty() ? GetDbMessage().GetName() : "x";
}

void VConfigFlexRayMessageEx::WriteTextRecord(std::ostream& stream, TextRecordVersion version) const
{
    if (version >= TextRecordVersion::k52)
    {
        const RecordVersion record = RecordVersionOf(version);
        TextRecord::Write(stream, sConfFlexRayMsgEx, 'V' + std::to_string(record), mPackedId, GetNM(), GetSync(),
                          GetReserved(), mFrameState, mCycleOffset, mCycleRep);
        if (record >= kWithChannelMask)
            TextRecord::Write(stream, GetNullFrame(), GetStartup(), int32_t{mChannelMask});
        if (record >= kWithName)
        {
            TextRecord::Write(stream, IsBoundToPdu() ? 1 : 0);
            TextRecord::WriteName(stream, GetStoredName());
        }
    }
    VConfigMessage::WriteTextRecord(stream, version);
}

bool VConfigFlexRayMessageEx::ReadObject(std::istream& stream)
{
    const int record = TextRecord::ReadVersion(stream, kOldest, kWithFrameStateClasses);
    if (record == TextRecord::kBadVersion)
        return false;

    // A token that fails makes all later ones fail, so the base record's result speaks for them all.
    uint32_t packedId = kNoPackedId;
    stream >> packedId >> mConditions.mNM >> mConditions.mSync >> mConditions.mReserved >> mFrameState;
    SetPackedId(packedId);
    mbConvertFrameState = record < kWithFrameStateClasses;
    if (record >= kWithCycles)
        stream >> mCycleOffset >> mCycleRep;

    mConditions.mNullFrame = 0;
    mConditions.mStartup = kDontCare;
    if (record >= kWithNullFrameAndStartup)
        stream >> mConditions.mNullFrame >> mConditions.mStartup;

    int32_t mask = kChannelMaskA;
    if (record >= kWithChannelMask)
        stream >> mask;
    mChannelMask = static_cast<int8_t>(mask);

    uint32_t isPdu = 0;
    std::string name;
    if (record >= kWithName && stream >> isPdu)
        TextRecord::ReadName(stream, name);

    TextRecord::ReadToken(stream);
    if (!VConfigMessage::ReadObject(stream))
        return false;
    if (record < kWithChannelMask)
        TakeMaskFromChannel(*this, mChannelMask, kChannelMaskA);
    PostDeserialization(name, isPdu != 0);
    return true;
}

bool VConfigFlexRayMessageEx::ReadObjectEx(std::istream& stream)
{
    const int record = TextRecord::ReadVersion(stream, kV6Oldest, kV6WithConditions);
    if (record == TextRecord::kBadVersion)
        return false;

    int32_t unused = 0;
    stream >> unused;
    if (record >= kV6WithConditions)
    {
        stream >> mConditions.mNM >> mConditions.mSync >> mConditions.mReserved >> mFrameState;
        mbConvertFrameState = true;
    }
    TextRecord::ReadToken(stream);
    mConditions.mNullFrame = 0;
    mConditions.mStartup = kDontCare;
    TakeMaskFromChannel(*this, mChannelMask, kChannelMaskA);

    if (!VConfigMessage::ReadObject(stream))
        return false;
    FillIdList();
    return true;
}
