/*
 * Checks the query for the hardware and activity of the measurement channels, and the test of a
 * channel against an activity mask. The query reads global configuration, so each setting is made
 * before the call.
 */
#include "ANLYZ/FlexRay/Database/MeasurementChannels.h"

#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "support/ModuleTest.h"

#include <algorithm>

using namespace VNsFlexRay;
using MeasurementChannels = ModuleTest;

TEST_F(MeasurementChannels, GivesTheHardwareOfTheConfiguredChannels)
{
    App().SetChannelCount(2);
    VMBBusSystemMgr::Instance().SetInactiveFlexRayChannels(0b01);
    // Bits 4 and 5 are set, matching the hardware numbers 5 and 4 expected below.
    VFlexRayChipCfg::mFrAllowedHw = 0b110000;
    QzModules::GetChipConfigContainer()->GetChipConfig(1)->SetHwType(kFlexRay_HW_Qv);
    QzModules::GetChipConfigContainer()->GetChipConfig(2)->SetHwType(kFlexRay_HW_FlexCardBosch_OBSOLETE);
    uint16_t count = 0;
    int32_t hardware[32] = {};
    uint32_t active = 0;

    EXPECT_TRUE(GetFlexRayMeasurementChannelInfo(count, hardware, active));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(active, 0b10U);
    EXPECT_EQ(hardware[0], 5);
    EXPECT_EQ(hardware[1], 4);
    // The array started with zeros, so the 30 entries behind the two channels were overwritten
    // with -1.
    EXPECT_EQ(std::ranges::count(hardware, -1), 30);

    QzModules::GetControlCallbacks().GetFlexRayControl().SetChipConfigContainer(nullptr);
    EXPECT_FALSE(GetFlexRayMeasurementChannelInfo(count, hardware, active));
    EXPECT_EQ(std::ranges::count(hardware, -1), 32);
}

TEST_F(MeasurementChannels, OnlyChannels1To32CanBeActive)
{
    // Channel n belongs to bit n - 1. Bit 32 is set too, yet channel 33 must still be refused.
    const uint64_t allButSecond = ~uint64_t{0b10};
    for (const uint16_t channel : {1, 32})
        EXPECT_TRUE(IsChannelActive(channel, allButSecond)) << channel;
    for (const uint16_t channel : {0, 2, 33, 65535})
        EXPECT_FALSE(IsChannelActive(channel, allButSecond)) << channel;
}
