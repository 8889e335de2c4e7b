/*
 * Checks the list of slot records built for a frame or PDU, and the merging of schedules in such a
 * list. ReadSlotInfoList appends one record for each slot, and NormalizeFrameListOfPDU then
 * rewrites a list in place. The records are compared as raw bytes, so field order, widths and
 * padding are all part of what is fixed here.
 */
#include "ANLYZ/FlexRay/Database/SlotInfo.h"

#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

using namespace VNsFlexRay;

TEST(SlotInfo, ListsEverySlotOfAFrameOrOfAPdusFramesByteForByte)
{
    gDBLibManager.Load(
        {{.mName = "Net",
          .mFrames = {{.mName = "F", .mSlots = {{0x105, 1, 2}, {9, 3, 4}}, .mLength = 16, .mPdus = {{"P"}}},
                      {.mName = "G", .mSlots = {{7}}, .mChannelMask = 2, .mPdus = {{"P"}}}},
          .mPdus = {{.mName = "P", .mId = 0x801, .mLength = 3}}}});
    const VERudIva::IDBNetwork& network = *gDBLibManager.GetDBNetwork("Net");

    std::vector<TSlotInfo> list;
    // Both calls append to the same list; the failing call with null adds nothing.
    EXPECT_TRUE(ReadSlotInfoList(network.FindFrame("F"), list));
    EXPECT_TRUE(ReadSlotInfoList(network.FindPdu("P"), list));
    EXPECT_FALSE(ReadSlotInfoList(nullptr, list));

    using Record = std::array<uint8_t, 16>;
    // bit_cast compiles only if the record is exactly 16 bytes and trivially copyable.
    std::vector<Record> records;
    for (const TSlotInfo& info : list)
        records.push_back(std::bit_cast<Record>(info));
    // Numbers are little-endian: slot 0x105 is 5, 1 in bytes 4 and 5, and PDU id 0x801 is 1, 8, 0,
    // 0 at the end. A frame has -1 there, and bytes 2 and 3 hold its own length or that of the
    // PDU.
    EXPECT_EQ(records, (std::vector<Record>{{1, 0, 16, 0, 5, 1, 1, 2, 1, 2, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
                                            {1, 0, 16, 0, 9, 0, 3, 4, 1, 2, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
                                            {1, 1, 3, 0, 5, 1, 1, 2, 1, 2, 0, 0, 1, 8, 0, 0},
                                            {1, 1, 3, 0, 9, 0, 3, 4, 1, 2, 0, 0, 1, 8, 0, 0},
                                            {1, 1, 3, 0, 7, 0, 0, 1, 2, 1, 0, 0, 1, 8, 0, 0}}));
}

TEST(SlotInfo, MergesSchedulesOfOneSlotThatLieHalfAPeriodApart)
{
    // Base cycle, repetition, slot, sides; the last two are 0 where they are left out.
    using Schedules = std::vector<std::array<uint8_t, 4>>;
    // Merging can cascade: 3 and 7 of 8 become 3 of 4, with 1 of 4 that is 1 of 2, and with 0 of 2
    // every cycle. Exact duplicates stay, as do entries that differ in slot or sides. The order of
    // the result is fixed too: 0 and 1 of 4 come back reversed.
    const std::pair<Schedules, Schedules> cases[] = {
        {{}, {}},
        {{{1, 4}, {3, 4}}, {{1, 2}}},
        {{{0, 4}, {1, 4}}, {{1, 4}, {0, 4}}},
        {{{0, 2}, {1, 4}, {3, 8}, {7, 8}}, {{0, 1}}},
        {{{0, 4}, {2, 4}, {3, 4}}, {{3, 4}, {2, 4}, {0, 4}}},
        {{{0, 1}, {0, 1}}, {{0, 1}, {0, 1}}},
        {{{1, 4, 5}, {3, 4, 6}}, {{1, 4, 5}, {3, 4, 6}}},
        {{{1, 4, 5, 1}, {3, 4, 5, 2}}, {{1, 4, 5, 1}, {3, 4, 5, 2}}},
    };
    for (const auto& [given, expected] : cases)
    {
        std::vector<TSlotInfo> list;
        for (const auto& [base, repetition, slot, sides] : given)
            list.push_back(
                {.mSlotId = slot, .mBaseCycle = base, .mCycleRepetition = repetition, .mChannelMask = sides});

        NormalizeFrameListOfPDU(list);

        Schedules result;
        for (const TSlotInfo& info : list)
            result.push_back(
                {info.mBaseCycle, info.mCycleRepetition, static_cast<uint8_t>(info.mSlotId), info.mChannelMask});
        EXPECT_EQ(result, expected);
    }
}
