/*
 * Turns a send buffer into its two stored forms and back, and reports it to callbacks. The archive
 * form runs through one template for both directions, while the text form has a writer and a
 * reader that must agree on the order of the values. Neither form holds the senders, the names or
 * the callbacks, so a buffer that was read back counts as one without a sender until AddTxNode()
 * is called.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferCfg.h"

#include "QzFrameworks/Persistence/Archive.h"
#include "QzUtils/Format.h"

#include <istream>
#include <new>

namespace
{
const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VFlexRaySendBufferCfg>();

template <class Archive, class Record>
void SerializeEntries(Archive& archive, Record& record)
{
    // Keeps a place in the record: written as 0, and dropped when read.
    uint32_t reserved = 0;
    archive & record.mFlags & record.mAppChannel & record.mSlotId & record.mBaseCycle & record.mCycleRepetition &
        record.mChannelMask & record.mPayloadLength & reserved & record.mLeadingColdStart;
}
} // namespace

VFlexRaySendBufferCfg::VFlexRaySendBufferCfg(VPersistency::VPersistentConstructor, int)
{
    InitForDeserialization();
    VReadArchive archive;
    SerializeEntries(archive, *this);
}

std::unique_ptr<VFlexRaySendBufferCfg> VFlexRaySendBufferCfg::CreateLocalCopy(const VFlexRaySendBufferCfgData& record)
{
    return std::unique_ptr<VFlexRaySendBufferCfg>(new (std::nothrow) VFlexRaySendBufferCfg(record));
}

VBool VFlexRaySendBufferCfg::WriteObject() const
{
    return VWriteArchive::Run([this](VWriteArchive& archive) { SerializeEntries(archive, *this); });
}

void VFlexRaySendBufferCfg::SerializeToStream(std::ostream& stream) const
{
    // For slot 5 with defaults elsewhere the value line is 0 1 5 0 1 1 0 0 1; the eighth value is
    // the fixed 0 that the reader takes as reserved.
    stream << "START_OF_FR_BUFFER_CFG\nV1\n"
           << Sprintf("%u %u %d %d %d %d %d 0 %d\n", mFlags, mAppChannel, mSlotId, mBaseCycle, mCycleRepetition,
                      mChannelMask, mPayloadLength, mLeadingColdStart)
           << kTextEndMarker << std::endl;
}

std::unique_ptr<VFlexRaySendBufferCfg> VFlexRaySendBufferCfg::CreateFromStream(std::istream& stream)
{
    std::string start;
    std::string version;
    std::getline(std::getline(stream, start), version);
    // The second form comes from text with CRLF line ends, where getline() leaves the carriage
    // return. The start line is read but not compared.
    if (version != "V1" && version != "V1\r")
        return nullptr;

    // The first records of this form ended before the leading coldstart. What is missing keeps its default.
    auto buffer = std::make_unique<VFlexRaySendBufferCfg>(1, 1, 0, 1, 1);
    int appChannel = buffer->mAppChannel;
    int reserved = 0;
    // With only eight numbers the last extraction meets the end of the stream and leaves
    // mLeadingColdStart at 1.
    stream >> buffer->mFlags >> appChannel >> buffer->mSlotId >> buffer->mBaseCycle >> buffer->mCycleRepetition >>
        buffer->mChannelMask >> buffer->mPayloadLength >> reserved >> buffer->mLeadingColdStart;
    buffer->mAppChannel = static_cast<uint16_t>(appChannel);
    return buffer;
}

void VFlexRaySendBufferCfg::AddTxNode(const std::string& name)
{
    // SetUsedBySimNode() and SetEnabledBySimNode() test this name and not the set, so they still
    // work on a buffer whose senders were cleared.
    mLastTxNode = name;
    mTxNodes.insert(name);
}

void VFlexRaySendBufferCfg::SetUsedBySimNode(int value)
{
    if (!mLastTxNode.empty())
        SetFlag(kSendBufferUsedBySimNode, value);
}

void VFlexRaySendBufferCfg::SetEnabledBySimNode(int value)
{
    if (value || !mLastTxNode.empty())
        SetFlag(kSendBufferEnabledBySimNode, value);
}

void VFlexRaySendBufferCfg::SetQovCallback(QovOnFlexRayTxBuffer* callback)
{
    if (callback)
        mCallbacks.push_back(callback);
}

void VFlexRaySendBufferCfg::InvokeTxBufferCallbacks() const
{
    for (QovOnFlexRayTxBuffer* callback : mCallbacks)
    {
        callback->OnTxBuffer(mSlotId, mBaseCycle, mCycleRepetition, mChannelMask, mChannelMask, mAppChannel,
                             static_cast<uint16_t>(mPayloadLength), mFlags, static_cast<uint16_t>(IsAllowed()));
    }
}

void VFlexRaySendBufferCfg::InvokeTxBufferFinished() const
{
    // The end is reported as slot -1 with zeros elsewhere.
    for (QovOnFlexRayTxBuffer* callback : mCallbacks)
        callback->OnTxBuffer(-1, 0, 0, 0, 0, 0, 0, 0, 0);
}
