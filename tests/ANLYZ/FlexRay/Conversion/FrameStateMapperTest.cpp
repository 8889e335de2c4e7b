/*
 * Checks how stored frame states are translated between the bits of the FlexRay hardware and the
 * mapper's own classes. A frame first holds raw bits, is attached to the mapper singleton, and
 * changes when the configuration is reported as opened. GetHardwareFrameState goes the other way
 * and needs no attaching. Both directions depend on the hardware type set for the frame's channel,
 * so that type must be set first.
 */
#include "ANLYZ/FlexRay/Conversion/FrameStateMapper.h"

#include "../ConfigEvent/ConfigEventTest.h"
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/FlexRay/Events/FrameState.h"
#include "QzFrameworks/Hardware/FlexRayHardware.h"

namespace
{
class FrameStateMapperTest : public ConfigEventTest
{
protected:
    void SetHwType(uint16_t channel, int32_t type)
    {
        App().GetChipConfigs().GetChipConfig(channel)->VFlexRayDriverConfig::SetHwType(VNsFlexRay::VFrHwType{type});
    }

    static std::unique_ptr<VConfigFlexRayFrame> FrameWithState(int32_t state, uint16_t channel = 1)
    {
        auto frame = Frame(5, 0, 2, 1, channel);
        frame->SetFrameState(state, false);
        return frame;
    }

    // Attaching alone changes nothing; the opened notification does the conversion, so the state
    // is read after it.
    static int32_t Converted(int32_t bits, uint16_t channel)
    {
        const auto frame = FrameWithState(bits, channel);
        VFrameStateMapper::Instance().Attach(frame.get());
        NotifyConfigurationOpened(false);
        return frame->GetFrameState();
    }
};

TEST_F(FrameStateMapperTest, TheHardwareOfTheFramesChannelDecidesInBothDirections)
{
    const struct
    {
        int32_t mHwType, mClassesOfBit0x40, mBitsOfSyntaxError;
    } cases[] = {{0, -1, 0xFFFF}, {2, 2, 0x1F}, {3, -1, 0xFFFF}, {4, 0, 0x101}, {5, 1, 0x381}};
    // Types 0 and 3 have no mapping here: the classes become -1 and the hardware bits 0xFFFF.
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.mHwType);
        SetHwType(2, expected.mHwType);
        EXPECT_EQ(Converted(0x40, 2), expected.mClassesOfBit0x40);
        EXPECT_EQ(VFrameStateMapper::Instance().GetHardwareFrameState(FrameWithState(kFrameStateSyntaxError, 2).get()),
                  expected.mBitsOfSyntaxError);
    }
    EXPECT_EQ(VFrameStateMapper::Instance().GetHardwareFrameState(nullptr), 0xFFFF);

    // With several channels the wildcard channel names no single hardware, so the result is -1.
    EXPECT_EQ(Converted(0x20, kAnyAppChannel), -1);
    App().SetChannelCount(1);
    EXPECT_EQ(Converted(0x20, kAnyAppChannel), kFrameStateValid) << "the only channel stands for all";
}

TEST_F(FrameStateMapperTest, EachFrameIsConvertedOnceWithOneWarningAndNoNotification)
{
    const auto first = FrameWithState(929), second = FrameWithState(2);
    const VCountingObserver observer(*first);
    // The first frame is attached twice and the last entry is a null pointer; neither may add a
    // conversion or a warning.
    for (VConfigFlexRayFrame* frame : {first.get(), second.get(), first.get(), {}})
        VFrameStateMapper::Instance().Attach(frame);
    {
        // The copy lives through both notifications, and must not convert the frames a second
        // time.
        const VFrameStateMapper copy = VFrameStateMapper::Instance();
        TakeOutput();
        NotifyConfigurationOpened(false);
        NotifyConfigurationOpened(false);
    }

    // 929 is 0x3A1, the syntax error bits 0x381 of type 5 plus bit 0x20, so two classes come out
    // together as 6.
    EXPECT_EQ(first->GetFrameState(), 6);
    EXPECT_EQ(second->GetFrameState(), 8);
    EXPECT_EQ(observer.mChanges, 0);
    EXPECT_EQ(TakeOutput(), (std::vector<TOutputLine>{{Severity::kWarning,
                                                       "The frame states of a trigger block had to be converted. "
                                                       "Please check trigger conditions for possible changes."}}));
}

TEST_F(FrameStateMapperTest, AnOlderRecordHoldsControllerBitsThatComeBackAsTheSameClasses)
{
    // Writing with version 61 stores the class as hardware bits, which is why the loaded frame
    // holds 2 until it is converted.
    const auto loaded = FromRecord<VConfigFlexRayFrame>(Record(*FrameWithState(kFrameStateContentError), 61));
    EXPECT_EQ(loaded->GetFrameState(), 2);
    VFrameStateMapper::Instance().Attach(loaded.get());
    NotifyConfigurationOpened(false);
    EXPECT_EQ(loaded->GetFrameState(), kFrameStateContentError);
}
} // namespace
