#include "ANLYZ/FlexRay/Xcp/XcpOnFlxFactory.h"

#include "ANLYZ/FlexRay/Xcp/IMessageDecoder.h"
#include "ANLYZ/FlexRay/Xcp/XcpOnFlx.h"
#include "QzFrameworks/Database/Attributes.h"
#include "QzFrameworks/Database/VERudIva.h"

using namespace NXcpOnFlx;
using namespace VERudIva;

namespace
{
constexpr uint32_t kRingSize = 24;
constexpr int32_t kDefaultAlignmentBits = 8;
constexpr int32_t kNotGiven = -1;

constexpr std::pair<std::string_view, Identification> kHeaderTypes[] = {
    {"absolute", Identification::kAbsolute},
    {"relative_byte", Identification::kRelativeByte},
    {"relative_word", Identification::kRelativeWord},
    {"relative_word_aligned", Identification::kRelativeWordAligned},
};

constexpr std::pair<std::string_view, TickOperator> kOperators[] = {
    {"multiplication", TickOperator::kMultiplication},
    {"division", TickOperator::kDivision},
};

template <class TValue, size_t kCount>
TValue LookUp(const std::pair<std::string_view, TValue> (&table)[kCount], const std::optional<std::string>& text,
              TValue otherwise)
{
    for (const auto& [name, value] : table)
    {
        if (text == name)
            return value;
    }
    return otherwise;
}

TTransportFormat ReadTransportFormat(const TXcpTransport& transport)
{
    return {
        .mbPacketCounter = transport.packetCounter.value_or(false),
        .mbLengthBytes = transport.concat.value_or(false),
        .mAlignmentBits = static_cast<uint32_t>(transport.alignment.value_or(kDefaultAlignmentBits)),
        .mIdentification = LookUp(kHeaderTypes, transport.mDaq->headerType, Identification::kUnknown),
    };
}

TDaqTimestampFormat ReadTimestampFormat(const TXcpTransport& transport, Identification identification)
{
    const TXcpTimestamp timestamp = transport.mDaq->mTimestamp.value_or(TXcpTimestamp());
    const TickOperator tickOperator = LookUp(kOperators, timestamp.tsOperator, TickOperator::kNone);
    if (tickOperator == TickOperator::kNone || identification == Identification::kUnknown)
        return {};
    return {
        .mSize = static_cast<uint32_t>(timestamp.tsSize.value_or(kNotGiven)),
        .mOffset = static_cast<uint32_t>(identification), // It follows the identification field.
        .mbMotorola = transport.isMotorola.value_or(false),
        .mUnitNS = timestamp.tsUnit.value_or(kNotGiven),
        .mTicks = static_cast<uint32_t>(timestamp.tsTicks.value_or(kNotGiven)),
        .mOperator = tickOperator,
    };
}

void ReadDaqLists(const std::vector<TXcpDto>& dtos, VXcpOnFlx& channel)
{
    for (const TXcpDto& dto : dtos)
    {
        if (dto.daqNo && dto.odtNo == 0 && dto.pid)
            channel.AddFirstOdtPid(static_cast<uint8_t>(*dto.pid));
    }
}

template <class... TValues>
bool AreGiven(const std::optional<TValues>&... values)
{
    return (values.has_value() && ...);
}

bool IsComplete(const TXcpTransport& transport)
{
    const TXcpDaqConfiguration& daq = *transport.mDaq;
    const std::optional<TXcpTimestamp>& time = daq.mTimestamp;
    return AreGiven(transport.nax, transport.alignment, transport.concat, transport.packetCounter, transport.isMotorola,
                    daq.headerType, daq.daqTimeOut, time) &&
           AreGiven(time->tsSize, time->tsUnit, time->tsOperator, time->tsTicks);
}
} // namespace

VXcpOnFlxFactory::VXcpOnFlxFactory() = default;
VXcpOnFlxFactory::~VXcpOnFlxFactory() = default;

VXcpOnFlxFactory& VXcpOnFlxFactory::Instance()
{
    static VXcpOnFlxFactory sInstance;
    return sInstance;
}

VXcpOnFlxFactory::Result VXcpOnFlxFactory::Create(const IFlexRayPDU& pdu, IMessageDecoder& decoder)
{
    // The databases file measurement PDUs under "other", not under the two XCP service types.
    if (pdu.GetServiceType() != kServiceOther)
        return Result::kNoXcpPdu;
    if (decoder.GetChannel())
        return Result::kDecoderHasChannel;

    const TXcpSettings* settings = pdu.GetXcpSettings();
    if (!settings || !AreGiven(settings->mTransport, settings->mDaqLists))
        return Result::kNoXcpPdu;

    if (const auto known = mChannels.find(pdu.GetId()); known != mChannels.end())
    {
        decoder.SetChannel(known->second.get());
        return Result::kChannelShared;
    }

    const TXcpTransport& transport = *settings->mTransport;
    if (!transport.mDaq)
        return Result::kIncomplete;

    const TTransportFormat format = ReadTransportFormat(transport);
    auto& channel = mChannels[pdu.GetId()] = std::make_unique<VXcpOnFlx>(decoder, kRingSize, format);
    channel->SetTimestamp(ReadTimestampFormat(transport, format.mIdentification));
    channel->SetPduId(pdu.GetId());
    ReadDaqLists(*settings->mDaqLists, *channel);

    const bool isComplete = IsComplete(transport);
    decoder.SetChannel(channel.get());
    decoder.SetImportReport("XCP settings of " + pdu.GetName() + (isComplete ? ": complete" : ": incomplete"));
    return isComplete ? Result::kComplete : Result::kIncomplete;
}

void VXcpOnFlxFactory::Clear()
{
    mChannels.clear();
}
