/*
 * Follows the memory behind events: what a fresh record holds, who owns a record passed in from
 * outside, and how long a clone lives. The fixture installs itself as the global allocator and
 * notes each live block with its size, so a test can read from mBlocks how long a record is and
 * how many blocks remain. Its destructor expects that map to be empty, so an event that uses this
 * allocator must be gone when the test body ends. The last test runs on HostTest instead and does
 * without this bookkeeping.
 */
#include "ANLYZ/FlexRay/Events/FrStatistic.h"
#include "EventsTest.h"
#include "QzFrameworks/Events/MeasurementBoundaryEvents.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"

#include <cstring>
#include <map>

namespace
{
/// Event memory that comes dirty, can run out, and must all be given back.
class EventLifetimeTest : public ModuleTest, public NSystemBuffer::IMemoryAllocator
{
public:
    EventLifetimeTest() { NSystemBuffer::gMemoryAllocator = this; }
    ~EventLifetimeTest() override
    {
        // The pointer is cleared before mBlocks is destroyed, so no later allocation can reach a
        // dying fixture.
        NSystemBuffer::gMemoryAllocator = nullptr;
        EXPECT_TRUE(mBlocks.empty());
    }

    void* Allocate(size_t size) override
    {
        // The limit counts live blocks, not calls: with a limit of 2 a third block is refused
        // until one of the two is freed.
        if (mBlocks.size() >= mBlockLimit)
            return nullptr;
        // The 0xAA fill makes a byte that the event forgot to initialise show up as 170 in
        // DescribeRecord.
        void* block = std::memset(std::malloc(size), 0xAA, size);
        mBlocks[block] = size;
        return block;
    }

    void Free(void* block) override
    {
        // erase() returns 0 for a pointer that was not handed out here or was already given back,
        // which fails the test.
        EXPECT_EQ(mBlocks.erase(block), 1u);
        std::free(block);
    }

    /// The bytes of the event's own record that are not 0, by offset; its size stands under -1.
    std::map<int, int> DescribeRecord(VGeneralEvent&& event)
    {
        // at() throws unless the record starts a block of its own. The temporary event lives until
        // the caller's statement ends, so its record can still be read here.
        const auto size = static_cast<int>(mBlocks.at(event.GetRecord()));
        std::map<int, int> bytes{{-1, size}};
        for (int offset = 0; offset < size; ++offset)
        {
            if (const uint8_t byte = reinterpret_cast<const uint8_t*>(event.GetRecord())[offset])
                bytes[offset] = byte;
        }
        return bytes;
    }

    std::map<void*, size_t> mBlocks;
    size_t mBlockLimit = SIZE_MAX;
};

const VFrReceiveMsg& FrameOf(const VEventClone& clone)
{
    return dynamic_cast<const VFrReceiveMsg&>(*clone);
}
} // namespace

TEST_F(EventLifetimeTest, DefaultRecordsHaveNoStaleBytes)
{
    using TBytes = std::map<int, int>;
    // Bytes 8 and 9 are the event type, low byte first: in the error record below, 0xBB + 4 * 256
    // = 1211, the type that a later test reads from a clone.
    EXPECT_EQ(DescribeRecord(VFrReceiveMsg()), (TBytes{{-1, 320}, {8, 0xB7}, {9, 4}, {0x23, 1}}));
    EXPECT_EQ(DescribeRecord(VFrReceiveMsg(70)), (TBytes{{-1, 70}, {8, 0xB7}, {9, 4}, {0x23, 1}}));
    // A length that is too short is raised, here from 3 to 64, while 70 above is kept.
    EXPECT_EQ(DescribeRecord(VFrReceiveMsg(3)), (TBytes{{-1, 64}, {8, 0xB7}, {9, 4}, {0x23, 1}}));
    EXPECT_EQ(DescribeRecord(VFrError()), (TBytes{{-1, 312}, {8, 0xBB}, {9, 4}}));
    EXPECT_EQ(DescribeRecord(VFrStatus()), (TBytes{{-1, 72}, {8, 0xBC}, {9, 4}, {0x28, 2}}));
    EXPECT_EQ(DescribeRecord(VFrStartCycle()), (TBytes{{-1, 96}, {8, 0xBD}, {9, 4}}));
    EXPECT_EQ(DescribeRecord(VFrStatistic()), (TBytes{{-1, 72}, {8, 0xBE}, {9, 4}}));
    EXPECT_EQ(VFrError(0).GetRecord(), nullptr);
}

TEST_F(EventLifetimeTest, AnEventOverARecordLeavesItToItsOwner)
{
    VIFrReceiveMsg record = MakeFrameRecord({.mSlot = 9, .mChannelMask = 2, .mAppChannel = 3});
    VAnlyzEventData data;
    // The index is cut to 16 bits on its way into the record: 0x12345 becomes 0x2345.
    VFrReceiveMsg indexed(&record, 0x12345, &data);
    EXPECT_EQ(record.mIndex, 0x2345);

    const std::unique_ptr<VGeneralEvent> event(QzModules::GetFlexRayCallbacks()->CreateFrameEvent(&record, &data));
    // The one block is the event object; a copied record would add a second.
    EXPECT_EQ(mBlocks.size(), 1u);
    EXPECT_EQ(event->GetAnlyzData(), &data);
    EXPECT_EQ(event->GetEventKey(), 9u);
    EXPECT_EQ(event->GetAppChannel(), (VAppChannel{3, 7}));

    // Both events lie over the same record, so a mark set through one shows in the other, and the
    // channel mask must survive it.
    indexed.SetPlaceholder(true);
    EXPECT_TRUE(event->IsPlaceholder());
    EXPECT_EQ(indexed.GetChannelMask(), 2);
    indexed.SetPlaceholder(false);
    EXPECT_EQ(record.mChannelMask, 2);
}

TEST_F(EventLifetimeTest, AFrameCloneIsAsLongAsItsPayload)
{
    struct TCase
    {
        uint8_t mHeld;
        uint8_t mValid;
        size_t mRecordSize;
        uint8_t mFifthByte;
    };
    // The record takes 64 bytes plus the held bytes, at most 254 of them: 4 gives 68 and 255 gives
    // 318. The held count also decides whether the fifth byte survives, even when the valid count
    // is larger, as in the third case.
    for (const TCase& c : {TCase{4, 4, 68, 0}, {8, 5, 72, 5}, {4, 8, 72, 0}, {255, 255, 318, 5}})
    {
        VIFrReceiveMsg record = MakeFrameRecord({.mSlot = 9, .mData = {1, 2, 3, 4, 5, 6, 7, 8}});
        record.mByteCount = c.mHeld;
        record.mDataCount = c.mValid;
        // The first clone dies at the end of this statement, so the second must not point into it.
        const VEventClone clone = VFrReceiveMsg(&record, nullptr).DoClone()->DoClone();
        EXPECT_EQ(mBlocks.at(clone->GetRecord()), c.mRecordSize);
        EXPECT_FALSE(clone->IsRecordEmbedded());
        EXPECT_EQ(clone->GetAnlyzData(), nullptr);
        EXPECT_EQ(FrameOf(clone).GetMessageID(), 9);
        EXPECT_EQ(FrameOf(clone).GetDataByte(3), 4);
        EXPECT_EQ(FrameOf(clone).GetDataByte(4), c.mFifthByte);
        EXPECT_EQ(FrameOf(clone).GetDataByte(254), 0);
    }
}

TEST_F(EventLifetimeTest, ACloneLivesUntilItsLastHolderLetsGo)
{
    VEventClone kept;
    {
        VIFrStatus record = MakePocStateRecord(2);
        VAnlyzEventData data{.mEventCounter = 77, .mColors = {}};
        const VEventClone clone = VFrStatus(&record, &data).DoClone();
        kept = clone;
        EXPECT_EQ(kept.GetCount(), 2u);
        // The sources are wiped while the clone lives, so a clone that still read them would fail
        // the checks below.
        record = {};
        data = {};
    }
    EXPECT_EQ(kept.GetCount(), 1u);
    EXPECT_EQ(mBlocks.size(), 1u);
    EXPECT_TRUE(kept->IsRecordEmbedded());
    EXPECT_EQ(kept->GetAnlyzData()->mEventCounter, 77u);
    EXPECT_EQ(Cell(*kept, TraceColumn::kData), "POC state: NORMAL_ACTIVE");

    EXPECT_EQ(VFrError().DoClone()->GetEventType(), 1211);
    EXPECT_EQ(VFrStartCycle().DoClone()->GetSizeOfVGeneralEventClass(), 48u);
    EXPECT_EQ(VFrStatistic().DoClone()->GetSizeOfVGeneralEventClass(), 64u);
    EXPECT_EQ(VStopEvent(12).DoClone()->GetMsgTimeNS(), 12);
}

TEST_F(EventLifetimeTest, ACloneFailsWholeWhenMemoryRunsOut)
{
    VIFrReceiveMsg record = MakeFrameRecord({.mData = {1}});
    VAnlyzEventData data{.mEventCounter = 77, .mColors = {}};
    const VFrReceiveMsg frame(&record, &data);
    // This clone needs three blocks. At the limits 0, 1 and 2 it must come back empty and return
    // what it had taken, or the clone after the loop, made at limit 3, would fail too.
    for (mBlockLimit = 0; mBlockLimit < 3; ++mBlockLimit)
        EXPECT_FALSE(frame.DoClone()) << mBlockLimit;
    EXPECT_EQ(frame.DoClone()->GetAnlyzData()->mEventCounter, 77u);

    mBlockLimit = 0;
    VIFrError error;
    EXPECT_FALSE(VFrError(&error, nullptr).DoClone());
    EXPECT_EQ(VFrReceiveMsg().GetRecord(), nullptr);
}

TEST_F(EventLifetimeTest, MessageTimeAndFlagsComeFromTheHeader)
{
    VFrReceiveMsg frame;
    // The results match adding 5000 and dividing by 10000 with truncation toward zero: -5001 gives
    // -1 / 10000 = 0, and -15000 gives -10000 / 10000 = -1.
    for (const auto& [timeNS, time] : {std::pair{4999, 0}, {5000, 1}, {-5001, 0}, {-15000, -1}})
    {
        frame.GetMsg().mSecondTimeNS = timeNS;
        EXPECT_EQ(frame.GetOriginalMsgTime(), time);
    }
    for (const int flags : {0x01, 0x02, 0x10})
    {
        frame.GetMsg().mMessageFlags = static_cast<uint8_t>(flags);
        EXPECT_EQ(frame.IsSimulated(), flags == 0x01);
        EXPECT_EQ(frame.IsTimeStampValid(), flags != 0x02);
        EXPECT_EQ(frame.IsReplayed(), flags == 0x10);
    }
}

TEST_F(HostTest, AnEventBuiltBeforeTheModulesStartIsReportedOnce)
{
    const VFrStatus status;
    // The early event raises one assertion but still gets a record.
    EXPECT_EQ(TakeAssertions().size(), 1u);
    EXPECT_NE(status.GetRecord(), nullptr);
}
