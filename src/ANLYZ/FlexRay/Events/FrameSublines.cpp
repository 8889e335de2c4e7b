/*
 * Lays out the sublines of a frame or PDU as two groups, active signals and raw data rows. The
 * constructor collects the signal sources, counts each one's signals, and reads from the
 * configuration whether raw rows exist and which group comes first. ToRawRow and FindSignal then
 * map a subline number with these stored counts alone. The sources hold pointers and spans, not
 * copies, so the payload and the database objects must outlive them.
 */
#include "ANLYZ/FlexRay/Events/FrameSublines.h"

#include "ANLYZ/FlexRay/FlexRayAnlyzConfig.h"
#include "ANLYZ/FlexRay/Xcp/FlexRayXCPExtractor.h"
#include "QzFrameworks/Trace/TraceLineDatabaseUtility.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <algorithm>

namespace
{
bool CarriesXcp(const VERudIva::IFlexRayFrame& frame, uint16_t appChannel)
{
    return VFlexRayXCPExtractor::Instance().GetDescriptor(frame.GetSlotId(), static_cast<int32_t>(frame.GetBaseCycle()),
                                                          static_cast<int32_t>(frame.GetChannelMask()),
                                                          appChannel) != nullptr;
}

template <class Add>
void ForEachSignalSource(const VIFrReceiveMsg& msg, const VERudIva::IFrameOrPDU* dbObject, Add add)
{
    // Without the raw-frame flag the object covers the whole valid data as one source at offset 0;
    // the split into PDUs below is for raw frames.
    if (dbObject && !msg.HasFlag(kFrRawFrame))
        return add(TSignalSource{dbObject, msg.GetValidData(), 0});

    // The payload of an XCP frame is transport data; only the PDUs that are decoded from it have signals.
    const VERudIva::IFlexRayFrame* frame = AsDbFrame(dbObject);
    if (frame && !CarriesXcp(*frame, msg.mAppChannel))
    {
        for (const VERudIva::TPduPlacement& placement : frame->GetPlacements())
            add(GetPduPart(placement, msg.GetValidData()));
    }
}

uint32_t CountSignals(const TSignalSource& source)
{
    return NTraceLineDatabaseUtility::CountActiveSignals(*source.mObject, source.mData);
}

bool ShowsRawRows(const IFlexRayAnlyzConfig& config, std::span<const uint8_t> data)
{
    // Data exactly as long as the limit does not count as cut.
    const bool cut = std::ssize(data) > config.MaxPayloadByteTrace;
    return config.RawDataDumpOption == IFlexRayAnlyzConfig::kDumpAlways ||
           (config.RawDataDumpOption == IFlexRayAnlyzConfig::kDumpWhenCut && cut);
}
} // namespace

TSignalSource GetPduPart(const VERudIva::TPduPlacement& placement, std::span<const uint8_t> frameData)
{
    const uint32_t offset = placement.mStartBit / 8;
    // Clamping the offset keeps subspan within its precondition; a PDU that starts behind the data
    // gets an empty part. With 10 bytes of data, an 8-byte PDU at bit 32 has offset 4 and gets the
    // 6 bytes that are left.
    const std::span<const uint8_t> rest = frameData.subspan(std::min<size_t>(offset, frameData.size()));
    return {placement.mPdu, rest.first(std::min<size_t>(rest.size(), placement.mPdu->GetByteLength())), offset};
}

VFrameSublines::VFrameSublines(const VIFrReceiveMsg& msg, const VERudIva::IFrameOrPDU* dbObject)
{
    ForEachSignalSource(msg, dbObject,
                        [this](const TSignalSource& source)
                        {
                            mSources.push_back({source, CountSignals(source)});
                            mSignalCount += mSources.back().mSignalCount;
                        });

    const IFlexRayAnlyzConfig& config = GetFlexRayAnlyzConfigUnchecked();
    if (ShowsRawRows(config, msg.GetValidData()))
        mRawRowCount = MakeRawRows(msg.GetValidData()).GetRowCount();
    mbRawRowsFirst = config.RawDataPriorSignalOpt != 0;
}

VTraceControlSublineBuilder VFrameSublines::MakeRawRows(std::span<const uint8_t> data)
{
    return {data, static_cast<size_t>(GetFlexRayAnlyzConfigUnchecked().RawDataBytesPerRow)};
}

std::optional<uint32_t> VFrameSublines::ToRawRow(uint32_t subline) const
{
    const uint32_t firstRow = mbRawRowsFirst ? 0 : mSignalCount;
    // The first test keeps the subtraction from wrapping. With 3 signals ahead of 2 raw rows,
    // subline 3 is row 0 and subline 5 is nothing.
    if (subline < firstRow || subline - firstRow >= mRawRowCount)
        return std::nullopt;
    return subline - firstRow;
}

std::optional<VFrameSublines::TSignal> VFrameSublines::FindSignal(uint32_t subline) const
{
    // Must come before the subtraction below: with raw rows first, it takes out the sublines for
    // which that would wrap.
    if (ToRawRow(subline))
        return std::nullopt;

    uint32_t index = mbRawRowsFirst ? subline - mRawRowCount : subline;
    for (const TCountedSource& source : mSources)
    {
        // With sources of 2 and 3 signals, index 3 becomes index 1 of the second. The result
        // refers into mSources and is valid only as long as this object.
        if (index < source.mSignalCount)
            return TSignal{source.mSource, index};
        index -= source.mSignalCount;
    }
    return std::nullopt;
}
