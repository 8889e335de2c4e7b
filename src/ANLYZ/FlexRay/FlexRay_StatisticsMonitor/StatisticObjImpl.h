#pragma once

#include "QzFrameworks/Statistics/StatisticObj.h"

#include <memory>

/// The FlexRay table of the statistics window: a row for side A and one for side B of each channel.
class VFlexRayStatisticObjImpl final : public VStatisticObj
{
public:
    VFlexRayStatisticObjImpl(int32_t channelCount, VBusStatisticBox* box);

    VBusType GetBusType() const override { return kFlexRayBusType; }
    void CreateTimer(VBranch branch) override;
    void OnEvent(const VGeneralEvent& event) override;
    std::string GetCellText(int32_t item, int32_t channel, int32_t side) override;
    void Reset(int32_t channel) override;
    bool IsValidCell(int32_t item, int32_t row) const override;
    bool GetRowRange(int32_t channel, int32_t& firstRow, int32_t& endRow) const override;
    void UpdateChannel(int32_t channel) override;

private:
    struct VFlexRayTimerData : VOnTimerData
    {
        VFlexRayTimerData(VFlexRayStatisticObjImpl* object, VBusStatisticBox* box) : mObject(object), mBox(box) {}

        VFlexRayStatisticObjImpl* mObject;
        VBusStatisticBox* mBox;
    };

    static void OnTimer(VOnTimerData* data);
    void UpdateAll();

    /// A timer cancels itself when it is deleted.
    std::unique_ptr<VAnTimer> mTimer;
    VFlexRayTimerData mTimerData;
};

/// The box may be null.
std::unique_ptr<VStatisticObj> CreateFlexRayStatisticObject(int32_t channelCount, VBusStatisticBox* box);
