#pragma once

#include "QzFrameworks/Trace/ITraceLine.h"

#include <span>

/// Shows a payload as sublines of raw bytes: the offset, then the bytes.
class VTraceControlSublineBuilder
{
public:
    /// `bytesPerRow` is at least 1.
    VTraceControlSublineBuilder(std::span<const uint8_t> data, size_t bytesPerRow)
        : mData(data), mBytesPerRow(bytesPerRow)
    {
    }

    uint32_t GetRowCount() const { return static_cast<uint32_t>((mData.size() + mBytesPerRow - 1) / mBytesPerRow); }
    VBool GetItem(uint32_t row, SublineColumn column, VTraceControlLineItem& item) const;
    VBool GetDisplayAttributes(uint32_t row, VTraceDisplayAttributes& attributes) const;

private:
    std::span<const uint8_t> mData;
    size_t mBytesPerRow;
};
