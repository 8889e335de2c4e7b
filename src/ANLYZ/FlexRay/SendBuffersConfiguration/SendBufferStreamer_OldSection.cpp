/*
 * Writes and reads the line-based section that holds one channel's send buffers in old chip
 * configurations. A section is a start marker with a version, a line with the record count and
 * flags, the records and an end marker. Writing flattens a buffer into one record for each pairing
 * of PDU and sender, and reading brings the records together again by slot key. The reading
 * helpers share the persistency's current line: each leaves the last line it used there, and the
 * next one relies on that.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferStreamer.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzUtils/Format.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <sstream>

using namespace VERudIva;

namespace
{
constexpr int kFirstLayoutWithSection = 14;
constexpr int kLastLayoutWithSection = 34;
constexpr int64_t kLastMappableChannel = AppChannelMapping::kChannelCount;

constexpr std::string_view kSectionEnd = "_End_VFrSendBufferManager";
constexpr std::string_view kRecordEnd = "_End_VFrSendBuffer";

// What the versions of a record added. Version 0 has no fields.
constexpr uint32_t kVersionWithMaskLine = 2;
constexpr uint32_t kVersionWithSpareLine = 3;
constexpr uint32_t kVersionWithChannelFrom1 = 4;

/// In the flags of a record: its name is that of a PDU.
constexpr uint32_t kOldRecordNamesPdu = 0x1000;

/// There is one record for each sender of each PDU of a buffer.
struct TOldRecord
{
    uint32_t mFlags = 0;
    uint32_t mAppChannel = 1;
    uint32_t mSlotId = 1;
    uint32_t mBaseCycle = 0;
    uint32_t mCycleRepetition = 1;
    uint32_t mChannelMask = kChannelMaskA;
    int32_t mPayloadLength = 0;
    std::string mNetworkName;
    std::string mTxNode;
    std::string mName;
};

/// Null for a number that cannot be the channel of a database network.
VFlexRaySendBufferSet* SetOfChannel(int64_t appChannel)
{
    // The range is checked before the cast below, which would turn 65537 into channel 1.
    if (appChannel < 1 || appChannel > kLastMappableChannel)
        return nullptr;
    return &VFlexRaySendBufferManager::GetInstance().InitSendBufferList(static_cast<uint16_t>(appChannel));
}

std::string HexWord(uint32_t value)
{
    return value == 0 ? "0" : Sprintf("0x%x", value);
}

void AppendRecords(std::vector<std::string>& records, int appChannel, const VFlexRaySendBufferCfg& buffer,
                   const IFlexRayFrame& frame)
{
    std::vector<std::string> names;
    for (const TPduPlacement& placement : frame.GetPlacements())
        names.push_back(placement.mPdu->GetName());
    // A frame without PDUs is stored under its own name, so that it still gets a record.
    if (names.empty())
        names.push_back(frame.GetName());

    std::set<std::string> txNodes = buffer.GetTxNodeSet();
    // One empty name lets the inner loop run once, so a buffer without senders gets a record with
    // an empty sender line. Two PDUs and three senders give six records.
    if (txNodes.empty())
        txNodes.emplace();

    for (const std::string& name : names)
    {
        for (const std::string& txNode : txNodes)
        {
            // The lines have to match what `ReadRecordFields` takes for version 4: the numbers
            // with the flags in hexadecimal, three names on lines of their own, the channel mask
            // once more, and a spare line.
            records.push_back(Sprintf("_Start_VFrSendBuffer 4 \n%s %d %d %d %d %d %d \n%s\n%s\n%s\n%d 0 \n0 \n%s\n",
                                      HexWord(buffer.GetFlags()), appChannel, buffer.GetSlotId(), buffer.GetBaseCycle(),
                                      buffer.GetCycleRepetition(), buffer.GetChannelMask(), buffer.GetPayloadLength(),
                                      gDBLibManager.GetDBNetworkName(frame.GetNetwork()), txNode, name,
                                      buffer.GetChannelMask(), kRecordEnd));
        }
    }
}

std::istringstream CurrentLine()
{
    return std::istringstream(VPersistency::GetBuffer());
}

bool CurrentLineIs(std::string_view marker)
{
    std::string word;
    CurrentLine() >> word;
    return word == marker;
}

/// The number behind the first word of the current line; 0 if there is none.
uint32_t VersionOfCurrentLine()
{
    std::string word;
    uint32_t version = 0;
    return CurrentLine() >> word >> version ? version : 0;
}

/// Fetches the next line, unless the section has ended.
bool NextLineOfSection()
{
    // The first test keeps callers from running past the section: once the end marker is the
    // current line, further calls return false without fetching anything.
    return !CurrentLineIs(kSectionEnd) && VPersistency::ReadLine() && !CurrentLineIs(kSectionEnd);
}

bool ReadWholeLine(std::string& line)
{
    if (!NextLineOfSection())
        return false;
    // The line is taken whole, because a name may contain blanks and the sender's line may be
    // empty.
    line = VPersistency::GetBuffer();
    return true;
}

bool ReadRecordFields(uint32_t version, TOldRecord& record)
{
    if (!NextLineOfSection())
        return false;
    uint32_t storedChannel = 0;
    CurrentLine() >> std::hex >> record.mFlags >> std::dec >> storedChannel >> record.mSlotId >> record.mBaseCycle >>
        record.mCycleRepetition >> record.mChannelMask >> record.mPayloadLength;
    // Before version 4 the channels counted from 0, so a stored 0 means channel 1.
    record.mAppChannel = version >= kVersionWithChannelFrom1 ? storedChannel : storedChannel + 1;

    if (!ReadWholeLine(record.mNetworkName) || !ReadWholeLine(record.mTxNode) || !ReadWholeLine(record.mName))
        return false;
    if (version >= kVersionWithMaskLine)
    {
        if (!NextLineOfSection())
            return false;
        // From version 2 on, this line overrides the mask that was read among the numbers.
        CurrentLine() >> record.mChannelMask;
    }
    return version < kVersionWithSpareLine || NextLineOfSection();
}

bool IsInDatabase(const TOldRecord& record, uint32_t channelMask)
{
    for (const IDBNetwork* network : MakeNetworkRange(record.mAppChannel))
    {
        // A PDU is looked up by its name alone; slot, cycle and channel mask matter only for a
        // frame.
        if (record.mFlags & kOldRecordNamesPdu ? network->FindPdu(record.mName) != nullptr
                                               : network->FindFrame(record.mSlotId, record.mBaseCycle,
                                                                    record.mCycleRepetition, channelMask) != nullptr)
            return true;
    }
    return false;
}

void AddOldBuffer(VFlexRaySendBufferSet& set, const TOldRecord& record, uint32_t channelMask)
{
    if (!IsInDatabase(record, channelMask))
        return;

    if (auto* existing = set.FindByKey(record.mSlotId, record.mBaseCycle, record.mCycleRepetition, channelMask))
    {
        // Repeated keys are normal, as a buffer has a record for each PDU and sender. One enabled
        // record is enough to enable the buffer, and a later one without the flag does not disable
        // it.
        if (record.mFlags & kSendBufferEnable)
            existing->SetEnable(1);
        return;
    }

    auto buffer = std::make_unique<VFlexRaySendBufferCfg>(set.GetAppChannel(), record.mSlotId, record.mBaseCycle,
                                                          record.mCycleRepetition, channelMask);
    buffer->SetFlags(record.mFlags);
    buffer->SetPayloadLength(record.mPayloadLength);
    buffer->SetDatabaseName(record.mNetworkName);
    buffer->SetName(record.mName);
    buffer->AddTxNode(record.mTxNode);
    set.AddBuffer(std::move(buffer));
}

/// Reads the record that starts at the current line. False if it is incomplete. One of another channel is dropped.
bool ParseOldSendbufferConfiguration(VFlexRaySendBufferSet& set)
{
    TOldRecord record;
    const uint32_t version = VersionOfCurrentLine();
    // For version 0 the record keeps its defaults, among them channel 1 and slot 1.
    if (version != 0 && !ReadRecordFields(version, record))
        return false;
    // Skips lines beyond the known ones, so that the next record is looked for behind this one's
    // end marker.
    while (!CurrentLineIs(kRecordEnd))
    {
        if (!NextLineOfSection())
            return false;
    }

    if (record.mAppChannel != set.GetAppChannel())
        return true;
    // The mask is part of the key, so a record for both channels becomes two buffers, each looked
    // up in the database separately.
    if (record.mChannelMask == kChannelMaskAB)
    {
        AddOldBuffer(set, record, kChannelMaskA);
        AddOldBuffer(set, record, kChannelMaskB);
    }
    else
        AddOldBuffer(set, record, record.mChannelMask);
    return true;
}
} // namespace

void VFlexRaySendBufferStreamer::WriteOldConfigurationStream(std::ostream& stream, int appChannel)
{
    const VFlexRaySendBufferSet* set = SetOfChannel(appChannel);
    // The records are collected before anything is written, because their count stands ahead of
    // them. A buffer whose frame triggering is not found in the databases gets none and is not
    // counted.
    std::vector<std::string> records;
    if (set)
    {
        const VDbObjectRange networks = MakeNetworkRange(set->GetAppChannel());
        for (const auto& [key, buffer] : set->GetBuffers())
        {
            if (const IFlexRayFrame* frame = FindFrameTriggering(
                    key.GetSlotId(), key.GetBaseCycle(), key.GetCycleRepetition(), key.GetChannelMask(), networks))
                AppendRecords(records, appChannel, *buffer, *frame);
        }
    }

    // A channel without a set still gets a complete section, with 0 records and flags 0.
    stream << Sprintf("_Start_VFrSendBufferManager 1 \n%u %s \n", records.size(),
                      HexWord(set ? set->GetOldSetFlags() : 0));
    for (const std::string& record : records)
        stream << record;
    stream << kSectionEnd << '\n';
}

void VFlexRaySendBufferStreamer::InitFromOldConfigurationStream(const VChipMultibusConfig*, int channelIndex,
                                                                int layoutVersion)
{
    // `ReadLine` stands last in the condition, so that a layout without the section loses no line
    // that belongs to something else.
    if (layoutVersion < kFirstLayoutWithSection || layoutVersion > kLastLayoutWithSection || !VPersistency::ReadLine())
        return;
    const bool hasRecords = VersionOfCurrentLine() != 0;

    if (!VPersistency::ReadLine())
        return;
    std::istringstream head = CurrentLine();
    uint32_t count = 0;
    uint32_t setFlags = 0;
    // A number too large for the type would otherwise leave the largest possible count here.
    if (!(head >> count))
        count = 0;
    head >> std::hex >> setFlags;

    // The sum is made in 64 bits, since adding 1 to the largest `int` would overflow.
    if (VFlexRaySendBufferSet* set = SetOfChannel(int64_t{channelIndex} + 1))
    {
        set->Clear();
        set->SetOldSetFlags(setFlags);
        // The count is tested before the next line is fetched. A section that ends early stops the
        // loop as well, whatever its count says.
        for (; hasRecords && count > 0 && NextLineOfSection(); --count)
            ParseOldSendbufferConfiguration(*set);
    }

    // Runs on to the end marker even after surplus records or for an unusable channel, so that the
    // next reader starts behind the section.
    while (NextLineOfSection())
    {
    }
}
