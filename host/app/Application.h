#pragma once

#include "QzFrameworks/Statistics/StatisticSystemVariables.h"
#include "app/ChipConfigContainer.h"
#include "app/RealTimePart.h"

#include <cstdint>
#include <memory>

class VEventFilterBlock;

/// The application's side of the module's life: it starts the module and holds the configuration in use.
class VApplication
{
public:
    VApplication();
    /// Closes the configuration.
    ~VApplication();
    VApplication(const VApplication&) = delete;
    VApplication& operator=(const VApplication&) = delete;

    /// Sets the number of FlexRay channels and tells everyone who listens.
    void SetChannelCount(uint16_t count);

    /// Before the measurement is initialised.
    void PrepareMeasurement();
    /// After its end.
    void FinishMeasurement();

    VChipConfigContainer& GetChipConfigs() { return mChipConfigs; }
    VRealTimePart& GetRealTimePart() { return mRealTimePart; }

    /// Null when the configuration has none.
    const VEventFilterBlock* GetFilter() const { return mFilter.get(); }
    /// Not during a measurement.
    void SetFilter(std::unique_ptr<VEventFilterBlock> filter);

private:
    VChipConfigContainer mChipConfigs;
    VRealTimePart mRealTimePart;
    NStatisticSystemVariables::VStatisticSysVarManager mStatisticVariables;
    std::unique_ptr<VEventFilterBlock> mFilter;
};
