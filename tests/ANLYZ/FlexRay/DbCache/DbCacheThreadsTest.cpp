/*
 * Runs the extended cache in its thread-safe mode under load from several threads. One test lets
 * lookups of a fixed slot compete with a dispatcher and an attacher that add records for slot
 * after slot; the other lets two threads merge frames for the same PDUs. Expected values are fixed
 * before the threads start, a latch releases them together, and the end of the block that holds
 * them joins them before the test goes on.
 */
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/FlexRayDispatchNodes.h"
#include "support/ChainTest.h"

#include <latch>
#include <thread>

namespace
{
using DbCacheThreadsTest = ChainTest;

struct TRecordObject final : IDbCacheRecordObject
{
    // Does nothing, so the pointer that the threads share stays valid for comparing even if the
    // cache lets go of it.
    void Release() override {}
};
} // namespace

TEST_F(DbCacheThreadsTest, LookupsStayRightWhileOtherThreadsAddRecords)
{
    constexpr uint16_t kFirstUnknownSlot = 6;
    Load({{.mName = "F", .mSlots = {{5, 1, 2}}, .mSenders = {"Brake"}, .mPdus = {{"P"}}}},
         {{.mName = "P", .mId = 2048, .mLength = 1}});
    VFlexRayDbCacheEx& cache = VFlexRayDbCacheEx::Instance();
    cache.SetThreadSafe(1);
    StartChain<VFlexRayOfflineDispatchNode>();

    const VIFrReceiveMsg frame = MakeFrameRecord({.mSlot = 5, .mCycle = 1, .mData = {7}});
    const VIFrReceiveMsg pdu = MakePduRecord(2048, {.mSlot = 5, .mCycle = 1, .mData = {8}});
    const VERudIva::IFrameOrPDU* dbFrame = cache.GetFrameOfEvent(frame);
    auto* object = new TRecordObject;
    ASSERT_TRUE(cache.AttachRecordObject(object, 1, 1, 5, 1));

    // Each thread takes one step for each slot, so that the records and tables grow all the while.
    std::latch start(4);
    const auto run = [&start](auto step)
    {
        // The step is copied into the thread because the parameter is gone once this lambda
        // returns. The latch counts 4, one for each thread started below; with fewer threads they
        // would wait forever.
        return std::jthread(
            [&start, step]
            {
                start.arrive_and_wait();
                for (uint16_t slot = kFirstUnknownSlot; slot <= kMaxSlotId && !HasFailure(); ++slot)
                    step(slot);
            });
    };
    const auto dispatch = [&](uint16_t slot)
    {
        EXPECT_EQ(Send(MakeFrameRecord({.mSlot = slot, .mCycle = 1})), Texts{"frame"});
        EXPECT_EQ(Send(frame), (Texts{"2048: 7", "frame"}));
        EXPECT_EQ(Send(pdu), Texts{"2048: 8"});
    };
    const auto attach = [&](uint16_t slot)
    {
        EXPECT_TRUE(cache.AttachRecordObject(new TRecordObject, 1, 2, slot, 0));
        EXPECT_TRUE(cache.AttachRecordObject(object, 1, 1, 5, 1));
    };
    const auto lookUp = [&](uint16_t)
    {
        uint32_t packedId = 0;
        cache.GetPackedId(packedId, 5, 1, 1, 1);
        EXPECT_EQ(packedId, 0x01010005u);
        EXPECT_EQ(cache.GetFrame(1, 5, 1, 1, false), dbFrame);
        EXPECT_EQ(cache.GetFrameOfEvent(frame), dbFrame);
        EXPECT_EQ(cache.GetFrameValue(1, 1, 5, 1), 8u);
        EXPECT_EQ(cache.GetFrameNodes(frame).size(), 1u);
        // Index 0 belongs to the frame of the database; records added meanwhile must not renumber
        // it.
        EXPECT_EQ(cache.GetFrameRecordIndex(1, 5, 1, 1), 0u);
        EXPECT_EQ(cache.GetRecordObject(1, 1, 5, 1), object);
        EXPECT_EQ(cache.GetRecordObjectOfDbObject(1, dbFrame), object);
        EXPECT_EQ(cache.GetPduLayout(pdu)->mLength, 1u);
        EXPECT_EQ(cache.GetPduPosition(pdu), 0u);
        // The cycle is 0 until the dispatching thread has sent its first frame, then 1.
        EXPECT_LE(cache.GetCurrentCycle(1), 1u);
    };
    {
        const std::jthread threads[] = {run(dispatch), run(attach), run(lookUp), run(lookUp)};
    }

    for (uint16_t slot = kFirstUnknownSlot; slot <= kMaxSlotId; ++slot)
    {
        // The record comes from the dispatching thread and the object from the attaching one, so a
        // slot lost by either shows here.
        ASSERT_NE(cache.GetFrameRecordIndex(1, slot, 0, 1), 0xFFFFFFFFu);
        ASSERT_NE(cache.GetRecordObject(1, 2, slot, 0), nullptr);
    }
}

// In thread-safe mode a merge holds the cache against every other merge while it writes the records; the thread
// sanitizer sees any write of the two that is not in turn.
TEST_F(DbCacheThreadsTest, MergesOnTwoThreadsTakeTurns)
{
    Load({{.mName = "F", .mSlots = {{5}}, .mPdus = {{"P"}, {"Q", 64}}}},
         {{.mName = "P", .mId = 2048, .mLength = 8}, {.mName = "Q", .mId = 2049, .mLength = 8}});
    VFlexRayDbCacheEx& cache = VFlexRayDbCacheEx::Instance();
    cache.SetThreadSafe(1);

    std::latch start(2);
    const auto run = [&](uint8_t fill)
    {
        return std::jthread(
            [&, fill]
            {
                // Each thread merges a frame of its own. The fill is captured by value, since the
                // parameter does not outlive the call that starts the thread.
                VIFrReceiveMsg frame = MakeFrameRecord({.mSlot = 5, .mData = std::vector<uint8_t>(16, fill)});
                start.arrive_and_wait();
                for (int i = 0; i < 20000; ++i)
                    EXPECT_NE(cache.MergeFrame(frame), nullptr);
            });
    };
    {
        const std::jthread threads[] = {run(1), run(2)};
    }
    cache.SetThreadSafe(0);
}
