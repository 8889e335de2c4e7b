#include "QzFrameworks/Statistics/StatisticObj.h"

void VGuardedString::SetString(std::string_view text)
{
    const std::lock_guard lock(mMutex);
    mText = text;
}

std::string VGuardedString::GetString() const
{
    const std::lock_guard lock(mMutex);
    return mText;
}

std::span<const TStatisticItem> gFlexRayStatisticItem()
{
    static constexpr TStatisticItem kItems[] = {
        {"Frames", "1/s"},
        {"Frames", "total"},
        {"Null frames", "1/s"},
        {"Null frames", "total"},
        {"Frame errors", "1/s"},
        {"Frame errors", "total"},
        {"Syntax errors", "1/s"},
        {"Syntax errors", "total"},
        {"Content errors", "1/s"},
        {"Content errors", "total"},
        {"Boundary violations", "1/s"},
        {"Boundary violations", "total"},
    };
    return kItems;
}

VStatisticObj::VStatisticObj(std::string busName, int32_t itemCount, int32_t rowCount)
    : mBusName(std::move(busName)), mItemCount(itemCount), mRowCount(rowCount),
      mCells(static_cast<size_t>(itemCount) * static_cast<size_t>(rowCount))
{
}

void VStatisticObj::Reset(int32_t channel)
{
    int32_t row = 0;
    int32_t endRow = 0;
    for (GetRowRange(channel, row, endRow); row < endRow; ++row)
    {
        for (int32_t item = 0; item < mItemCount; ++item)
            GetCell(item, row).mText.SetString({});
    }
}

VStatisticObj::TCell& VStatisticObj::GetCell(int32_t item, int32_t row)
{
    return mCells[static_cast<size_t>(row) * static_cast<size_t>(mItemCount) + static_cast<size_t>(item)];
}

std::string VStatisticObj::BuildUnit(std::string_view unit)
{
    return std::string(" [").append(unit).append("]");
}
