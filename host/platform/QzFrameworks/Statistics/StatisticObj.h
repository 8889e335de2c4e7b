#pragma once

#include "QzFrameworks/BusSystem/BusType.h"
#include "QzFrameworks/Timers/Timer.h"

#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class VGeneralEvent;

/// A text that an analysis thread writes and the user interface reads.
class VGuardedString
{
public:
    void SetString(std::string_view text);
    std::string GetString() const;

private:
    mutable std::mutex mMutex;
    std::string mText;
};

/// The statistics window's box in the measurement setup.
class VBusStatisticBox
{
public:
    virtual void OnEndOfMeasurement() = 0;

protected:
    ~VBusStatisticBox() = default;
};

struct TStatisticItem
{
    const char* mName;
    const char* mUnit;
};

/// The items of the FlexRay table; item i shows statistic value i.
std::span<const TStatisticItem> gFlexRayStatisticItem();

/// The table of one bus in the statistics window. Channels count from 0 here.
class VStatisticObj
{
public:
    static constexpr int32_t kAllChannels = -1;

    struct TCell
    {
        VGuardedString mText;
        bool mbRead = false;
    };

    VStatisticObj(std::string busName, int32_t itemCount, int32_t rowCount);
    virtual ~VStatisticObj() = default;

    virtual VBusType GetBusType() const = 0;
    virtual void CreateTimer(VBranch branch) = 0;
    virtual void OnEvent(const VGeneralEvent& event) = 0;
    virtual std::string GetCellText(int32_t item, int32_t channel, int32_t side) = 0;
    /// Empties the channel's cells.
    virtual void Reset(int32_t channel);
    virtual bool IsValidCell(int32_t item, int32_t row) const = 0;
    virtual bool GetRowRange(int32_t channel, int32_t& firstRow, int32_t& endRow) const = 0;
    virtual void UpdateChannel(int32_t channel) = 0;

    const std::string& GetBusName() const { return mBusName; }
    int32_t GetItemCount() const { return mItemCount; }
    /// The number of rows.
    int32_t GetChannelCount() const { return mRowCount; }
    TCell& GetCell(int32_t item, int32_t row);

protected:
    static std::string BuildUnit(std::string_view unit);

    std::vector<std::string> mItemTitles;
    std::vector<int32_t> mItemOrder;

private:
    std::string mBusName;
    int32_t mItemCount;
    int32_t mRowCount;
    std::vector<TCell> mCells;
};
