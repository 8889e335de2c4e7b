/*
 * Checks how signals are read from and written to raw bytes, how start values fill a frame, and
 * how signal lists are ordered. The first and last tests build their objects straight from
 * descriptions, while the start value test loads a network into the global gDBLibManager, since it
 * needs a frame with a placed PDU.
 */
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/DbSignal.h"
#include "QzFrameworks/Database/SignalStartValues.h"

#include <gtest/gtest.h>

using Bytes = std::vector<uint8_t>;

TEST(Signal, IsReadAndWrittenInBothByteOrdersAndNeverBeyondTheData)
{
    // Little endian counts up from the lowest bit: the bytes A0 CB form 0xCBA0, and shifting by 4
    // gives 0xCBA. Big endian starts at the highest bit and goes down, then on to bit 7 of the
    // next byte, so start bit 0 with length 2 takes bit 0 of 0x01 and bit 7 of 0x80, which gives
    // 3.
    const struct
    {
        TSignalDescription mSignal;
        Bytes mData;
        int64_t mRaw;
    } cases[] = {
        {{.mStartBit = 4, .mBitLength = 12}, {0xA0, 0xCB}, 0xCBA},
        {{.mStartBit = 4, .mBitLength = 12, .mbSigned = true}, {0xE0, 0xFF}, -2},
        {{.mStartBit = 3, .mBitLength = 12, .mbBigEndian = true}, {0x0A, 0xBC}, 0xABC},
        {{.mStartBit = 0, .mBitLength = 2, .mbBigEndian = true}, {0x01, 0x80}, 3},
        {{.mBitLength = 64, .mbSigned = true}, {1, 0, 0, 0, 0, 0, 0, 0x80}, INT64_MIN + 1},
    };
    for (const auto& [description, data, raw] : cases)
    {
        SCOPED_TRACE(raw);
        const VDbSignal signal(description);
        EXPECT_EQ(signal.GetRawValue(data), raw);
        // Starts out as zeros, so a sign bit written outside the signal's 12 bits would show up in
        // the comparison.
        Bytes written(data.size());
        EXPECT_TRUE(signal.SetRawValue(written, raw));
        EXPECT_EQ(written, data);

        // Each signal reaches into the last byte, so without it the signal no longer fits and
        // reading and writing must both refuse.
        written.pop_back();
        EXPECT_FALSE(signal.IsActive(written));
        EXPECT_EQ(signal.GetRawValue(written), std::nullopt);
        EXPECT_FALSE(signal.SetRawValue(written, raw));
    }
}

TEST(Signal, StartValuesFollowTheMultiplexorAndLeaveOtherBitsAlone)
{
    gDBLibManager.Load(
        {{.mName = "Net",
          .mFrames = {{.mName = "F", .mSlots = {{1}}, .mPdus = {{"P", 8}}, .mSignals = {{.mStartValue = 0x11}}}},
          .mPdus = {{.mName = "P",
                     .mSignals = {{.mStartBit = 8, .mStartValue = 0x22, .mMultiplexValue = 2},
                                  {.mStartBit = 8, .mStartValue = 0x33, .mMultiplexValue = 3},
                                  {.mBitLength = 2, .mStartValue = 2, .mbMultiplexor = true},
                                  {.mStartBit = 16, .mBitLength = 16}}}}}});
    // P starts at bit 8, so its multiplexor is the low two bits of byte 1: 0xFF becomes 0xFE. Its
    // value 2 selects 0x22 for byte 2 and leaves out 0x33, although the multiplexor is listed
    // after both. The last signal would cover bits 24 to 39, beyond the 32 available, so byte 3
    // keeps 0xFF.
    Bytes data(4, 0xFF);

    EXPECT_EQ(
        SetSignalStartValues(gDBLibManager.GetDBNetwork("Net")->FindFrame("F"), SignalDefinitionType::kFlexRay, data),
        0);

    EXPECT_EQ(data, (Bytes{0x11, 0xFE, 0x22, 0xFF}));
}

TEST(Signal, ListsAreSortedByNameOrByPosition)
{
    const std::vector<TSignalDescription> descriptions{{"c", 8}, {"a", 8}, {"b", 0}};
    const VDbSignalList list(descriptions);
    const auto namesIn = [&](int32_t order)
    {
        std::string names;
        for (const VERudIva::IDBSignal* signal : list.Get(order))
            names += signal->GetName();
        return names;
    };

    EXPECT_EQ(namesIn(VERudIva::kSignalsByName), "abc");
    // The signals c and a both start at bit 8 and keep the order of the descriptions.
    EXPECT_EQ(namesIn(VERudIva::kSignalsByPosition), "bca");
    // An order that is neither of the two constants gives the order of the descriptions.
    EXPECT_EQ(namesIn(3), "cab");
}
