#pragma once

#include "QzFrameworks/Database/VERudIva.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/Trace/SublineBuilder.h"

#include <optional>
#include <vector>

/// A database frame or PDU and the bytes of an event in which its signals lie.
struct TSignalSource
{
    const VERudIva::IFrameOrPDU* mObject;
    std::span<const uint8_t> mData;
    uint32_t mOffset; ///< of those bytes in the event's payload
};

/// The part of a frame's valid data that belongs to one of its PDUs. It may be shorter than the PDU, or empty.
TSignalSource GetPduPart(const VERudIva::TPduPlacement& placement, std::span<const uint8_t> frameData);

/// The sublines of a frame or PDU: its active signals and, before or behind them, rows of raw data.
class VFrameSublines
{
public:
    struct TSignal
    {
        const TSignalSource& mSource;
        uint32_t mIndex; ///< among the active signals of its source
    };

    VFrameSublines(const VIFrReceiveMsg& msg, const VERudIva::IFrameOrPDU* dbObject);

    static VTraceControlSublineBuilder MakeRawRows(std::span<const uint8_t> data);

    uint32_t GetCount() const { return mSignalCount + mRawRowCount; }
    /// Nothing for a signal subline.
    std::optional<uint32_t> ToRawRow(uint32_t subline) const;
    /// Nothing for a raw row and behind the last signal.
    std::optional<TSignal> FindSignal(uint32_t subline) const;

private:
    struct TCountedSource
    {
        TSignalSource mSource;
        uint32_t mSignalCount;
    };

    /// With the active signals of each source counted once.
    std::vector<TCountedSource> mSources;
    uint32_t mSignalCount = 0;
    uint32_t mRawRowCount = 0;
    bool mbRawRowsFirst = false;
};
