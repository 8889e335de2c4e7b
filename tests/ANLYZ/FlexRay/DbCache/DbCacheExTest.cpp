/*
 * Checks the cache that answers, for a channel, slot or PDU id, cycle and side, which database
 * object applies. Load fills the database and the tables are built from it; received events are
 * then merged and may add records for unknown frames. Lookups, packed ids, PDU layouts, senders
 * and attached objects all rest on these records and their numbering. The cache is a singleton, so
 * state lasts across the steps of a test until a load, a reset or a configuration notification
 * changes it.
 */
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "support/ChainTest.h"

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace
{
// Writes its release and its deletion to a log, so that their order can be compared. The log is
// held by reference and must outlive the object, so each test makes the cache let go of its
// objects before the log goes out of scope.
class VLoggedObject final : public IDbCacheRecordObject
{
public:
    VLoggedObject(std::string name, Texts& log, std::function<void()> onRelease = {})
        : mName(std::move(name)), mLog(log), mOnRelease(std::move(onRelease))
    {
    }
    ~VLoggedObject() override { mLog.push_back("delete " + mName); }
    void Release() override
    {
        mLog.push_back("release " + mName);
        // The callback runs inside the release, while the cache is still busy with its reset.
        if (mOnRelease)
            mOnRelease();
    }

private:
    std::string mName;
    Texts& mLog;
    std::function<void()> mOnRelease;
};

class DbCacheExTest : public ChainTest
{
public:
    static VFlexRayDbCacheEx& Cache() { return VFlexRayDbCacheEx::Instance(); }

    // Gives "-" where no frame is found; the default mask 1 looks on side A only.
    static std::string Find(uint16_t channel, int32_t id, uint32_t cycle, int32_t mask = 1)
    {
        return NameOf(Cache().GetFrame(channel, id, cycle, mask, false));
    }

    // The id holds the slot in its low 16 bits, the base cycle from bit 16 and the power of two of
    // the repetition from bit 24. Base cycle 1 with repetition 2 in slot 5 gives 0x01010005. An
    // unknown frame has 0x0080 in the upper half.
    static uint32_t PackedId(int32_t slot, uint32_t cycle, uint8_t mask = 1)
    {
        uint32_t packedId = 0;
        Cache().GetPackedId(packedId, slot, cycle, 1, mask);
        return packedId;
    }

    // Names only the first node, or "-" if there is none.
    static std::string Sender(const VIFrReceiveMsg& msg)
    {
        const auto nodes = Cache().GetFrameNodes(msg);
        return nodes.empty() ? "-" : nodes.front()->GetName();
    }

    static std::string Merge(VIFrReceiveMsg msg) { return NameOf(Cache().MergeFrame(msg)); }
};
} // namespace

TEST_F(DbCacheExTest, FindsFramesBySideAndCycleAndTheLastOneWins)
{
    EXPECT_EQ(&QzModules::GetFlexRayCallbacks()->GetFlexRayDbCacheEx(), &Cache());
    // Late has repetition 0 and so takes cycle 63 alone. It lies on side A only, where it replaces
    // Odd; side B keeps Odd in that cycle.
    Load({{.mName = "Odd", .mSlots = {{5, 1, 2}, {2047, 1, 2}}, .mChannelMask = 3, .mLength = 12},
          {.mName = "OnB", .mSlots = {{5, 0, 4}}, .mChannelMask = 2},
          {.mName = "Late", .mSlots = {{5, 63, 0}}}});

    // The fields are slot, cycle, side mask and expected name. A mask of 3 accepts either side, 0
    // finds nothing, and a cycle of 65 or a negative slot is refused rather than wrapped.
    const std::tuple<int32_t, uint32_t, int32_t, const char*> places[] = {
        {5, 1, 1, "Odd"}, {5, 1, 2, "Odd"}, {2047, 63, 1, "Odd"}, {5, 1, 0, "-"},    {5, 4, 1, "-"},  {5, 4, 2, "OnB"},
        {5, 4, 3, "OnB"}, {5, 2, 3, "-"},   {5, 63, 3, "Late"},   {5, 63, 2, "Odd"}, {5, 65, 1, "-"}, {-1, 1, 1, "-"}};
    for (const auto& [slot, cycle, mask, name] : places)
        EXPECT_EQ(Find(1, slot, cycle, mask), name) << slot << " " << cycle << " " << mask;

    // Only the two low bits of the mask name sides, so 0x82 counts as side B.
    EXPECT_EQ(NameOf(Cache().GetFrameOfEvent(MakeFrameRecord({.mSlot = 5, .mCycle = 4, .mChannelMask = 0x82}))), "OnB");
    // The value is the length of Odd in cycle 3; cycle 2 has no frame there and gives 0.
    EXPECT_EQ(Cache().GetFrameValue(1, 1, 5, 3), 12u);
    EXPECT_EQ(Cache().GetFrameValue(1, 1, 5, 2), 0u);
    EXPECT_EQ(PackedId(5, 3, 2), 0x01010005u);
    EXPECT_EQ(PackedId(5, 8, 2), 0x02000005u);
    EXPECT_EQ(PackedId(9, 3), 0x00800009u);
}

TEST_F(DbCacheExTest, AnUnknownFrameGetsARecordForTheEmptyCyclesOfItsSides)
{
    Load({{.mName = "Odd", .mSlots = {{5, 1, 2}}, .mChannelMask = 3}});
    const auto index = [](uint32_t slot, uint32_t cycle, uint8_t mask, uint16_t channel = 1)
    { return Cache().GetFrameRecordIndex(channel, slot, cycle, mask); };

    EXPECT_EQ(Merge(MakeFrameRecord({.mSlot = 5, .mCycle = 3})), "Odd");
    // 0xFFFFFFFF says that the cycle is empty; looking it up makes no record.
    EXPECT_EQ(index(5, 2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(Merge(MakeFrameRecord({.mSlot = 5, .mCycle = 2})), "-");
    // The record made for cycle 2 serves every empty cycle of side A, hence also 62, while the odd
    // cycles keep record 0 and side B stays empty.
    EXPECT_EQ(index(5, 62, 1), 1u);
    EXPECT_EQ(index(5, 63, 1), 0u);
    EXPECT_EQ(index(5, 62, 2), 0xFFFFFFFFu);
    // The new record has no database frame behind it, so the packed id is still that of an unknown
    // frame.
    EXPECT_EQ(PackedId(5, 62), 0x00800005u);

    // A frame seen on both sides makes one record that both share.
    Merge(MakeFrameRecord({.mSlot = 900, .mChannelMask = 3}));
    EXPECT_EQ(index(900, 17, 1), 2u);
    EXPECT_EQ(index(900, 17, 2), 2u);

    // Channel 0 gives the empty mark, but a channel, cycle or slot beyond the tables gives 0,
    // which is also the number of the first record.
    EXPECT_EQ(index(900, 17, 1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(index(900, 17, 1, 3), 0u);
    EXPECT_EQ(index(900, 64, 1), 0u);
    EXPECT_EQ(index(2048, 0, 1), 0u);
}

TEST_F(DbCacheExTest, LookupsRightAfterAnExtractionFindWhatTheTablesHold)
{
    Load({{.mName = "OnA", .mSlots = {{5}}}, {.mName = "OnB", .mSlots = {{5, 1, 2}}, .mChannelMask = 2}});

    // The frame just taken from side B is not what a lookup on both sides finds: side A comes first.
    Merge(MakeFrameRecord({.mSlot = 5, .mCycle = 1, .mChannelMask = 2}));
    // Each lookup differs from the frame just merged in one respect: channel, slot, cycle or
    // sides. Mask 5 is side A plus a bit that names no side, so it finds OnA.
    const std::tuple<uint16_t, int32_t, uint32_t, int32_t, const char*> places[] = {
        {1, 5, 1, 2, "OnB"}, {1, 5, 1, 3, "OnA"}, {1, 5, 1, 1, "OnA"}, {1, 5, 1, 5, "OnA"},
        {1, 5, 2, 2, "-"},   {2, 5, 1, 2, "-"},   {1, 6, 1, 2, "-"},   {1, 5, 1, 0, "-"}};
    for (const auto& [channel, slot, cycle, mask, name] : places)
        EXPECT_EQ(Find(channel, slot, cycle, mask), name) << channel << " " << slot << " " << cycle << " " << mask;
    EXPECT_EQ(PackedId(5, 1, 2), 0x01010005u);
    // OnA has repetition 1, and its packed id carries the same 0x0080 as that of an unknown frame.
    EXPECT_EQ(PackedId(5, 1, 3), 0x00800005u);

    // A frame without a side has a record, yet no lookup finds one.
    Merge(MakeFrameRecord({.mSlot = 7, .mCycle = 1, .mChannelMask = 0}));
    EXPECT_EQ(Find(1, 7, 1, 0), "-");
    EXPECT_EQ(PackedId(7, 1, 0), 0x00800007u);

    // The new tables answer at once, although the record last taken was another.
    Merge(MakeFrameRecord({.mSlot = 5, .mCycle = 1, .mChannelMask = 2}));
    Load({{.mName = "NowOnB", .mSlots = {{5, 1, 4}}, .mChannelMask = 2}, {.mName = "Elsewhere", .mSlots = {{9}}}});
    EXPECT_EQ(Find(1, 5, 1, 2), "NowOnB");
    // Base cycle 1 with repetition 4 shows that the id comes from the new tables; the old frame
    // would give 0x01010005.
    EXPECT_EQ(PackedId(5, 1, 2), 0x02010005u);
}

TEST_F(DbCacheExTest, LeavesOutWhatDoesNotFitItsTables)
{
    // Bad slots cost a frame only those slots, so BadSlots stays in slot 4. The numbers after a
    // PDU name are its start bit and update bit. In a frame of 8 bytes update bit 63 is the last
    // that fits, and Long would need bits 56 to 71. HalfFits fits F exactly, at bits 48 to 63, but
    // not the single byte of Short, and is left out altogether.
    Load({{.mName = "BadSlots", .mSlots = {{0}, {-7}, {2'000'000'000}, {4}}, .mPdus = {{"Fits", 0, 63}}},
          {.mName = "F",
           .mSlots = {{5}},
           .mPdus = {{"Long", 56}, {"BitOutside", 0, 64}, {"Small"}, {"Huge"}, {"HalfFits", 48}}},
          {.mName = "Short", .mSlots = {{6}}, .mLength = 1, .mPdus = {{"HalfFits"}}}},
         {{.mName = "Fits", .mId = 65535},
          {.mName = "Long", .mId = 2049, .mLength = 2},
          {.mName = "BitOutside", .mId = 2050},
          {.mName = "HalfFits", .mId = 2051, .mLength = 2},
          {.mName = "Homeless", .mId = 2052},
          {.mName = "Small", .mId = 4},
          {.mName = "Huge", .mId = 0x7FFF0000}},
         {2, 3, 40});

    // Id 4 is also the id of Small, but ids below 2048 are looked up as slots, so the frame is
    // found.
    EXPECT_EQ(Find(2, 4, 0), "BadSlots");
    EXPECT_EQ(Find(2, 65535, 0), "Fits");
    for (const int32_t id : {2049, 2050, 2051, 2052, 0x7FFF0000})
        EXPECT_EQ(Find(2, id, 0), "-") << id;
    // The database names channels 3 and 40 as well, yet nothing is entered for them.
    for (const uint16_t channel : {0, 1, 3, 40})
        EXPECT_EQ(Find(channel, 5, 0), "-") << channel;

    // A PDU with an id in the range of the slots has a layout, but no database object is found for
    // its event.
    const VIFrReceiveMsg small = MakePduRecord(4, {.mSlot = 5, .mAppChannel = 2});
    EXPECT_EQ(Cache().GetFrameOfEvent(small), nullptr);
    EXPECT_NE(Cache().GetPduLayout(small), nullptr);
}

TEST_F(DbCacheExTest, APduOnBothSidesDoesNotPutItsFramesOnTheOtherSide)
{
    // P lies on both sides through its two frames. Entering a frame with the sides of the PDU
    // instead of its own would push Neighbour out of slot 5 and put OnB on side A.
    Load({{.mName = "OnA", .mSlots = {{5}}, .mPdus = {{"P"}}},
          {.mName = "OnB", .mSlots = {{6}}, .mChannelMask = 2, .mPdus = {{"P"}}},
          {.mName = "Neighbour", .mSlots = {{5}}, .mChannelMask = 2}},
         {{.mName = "P", .mId = 2048}});
    EXPECT_EQ(Find(1, 5, 0, 2), "Neighbour");
    EXPECT_EQ(Find(1, 6, 0, 1), "-");
}

TEST_F(DbCacheExTest, AFrameWithPdusTakesTheCyclesOfEachAssignment)
{
    Load({{.mName = "F", .mSlots = {{5, 0, 4}, {6, 7, 4}}, .mPdus = {{"P"}}}}, {{.mName = "P", .mId = 2048}});
    // The base cycle 7 exceeds the repetition 4, yet the frame is found in cycle 3, which is 7 mod
    // 4.
    EXPECT_EQ(Find(1, 6, 3), "F");
    EXPECT_EQ(PackedId(6, 3), 0x00800006u);
    EXPECT_EQ(PackedId(5, 4), 0x02000005u);
}

TEST_F(DbCacheExTest, APduEntersItsFrameAgainOverAFrameThatCameLater)
{
    // "Odd" takes the odd cycles of slot 5 from "All"; then the PDUs enter their frames in the order of the PDUs.
    struct TCase
    {
        const char* mFramesOfThePdus[2];
        const char* mOddCycle;
        const char* mEvenCycle;
    };
    // With All and then Odd, the odd cycles go back to Odd in the end. With Odd and then All, the
    // last entry covers every cycle.
    const TCase cases[] = {
        {{"All", "All"}, "All", "All"},
        {{"All", "Odd"}, "Odd", "All"},
        {{"Odd", "All"}, "All", "All"},
    };
    for (const auto& [framesOfThePdus, oddCycle, evenCycle] : cases)
    {
        std::vector<TFrameDescription> frames = {{.mName = "All", .mSlots = {{5}}, .mLength = 16},
                                                 {.mName = "Odd", .mSlots = {{5, 1, 2}}, .mLength = 16}};
        for (uint32_t pdu = 0; pdu < 2; ++pdu)
        {
            auto& frame = *std::ranges::find(frames, std::string(framesOfThePdus[pdu]), &TFrameDescription::mName);
            // The second PDU starts at bit 64, which is why both frames are 16 bytes long.
            frame.mPdus.push_back({"P" + std::to_string(pdu), pdu * 64});
        }
        Load(frames, {{.mName = "P0", .mId = 2048}, {.mName = "P1", .mId = 2049}});
        EXPECT_EQ(Find(1, 5, 3), oddCycle) << framesOfThePdus[0] << framesOfThePdus[1];
        EXPECT_EQ(Find(1, 5, 4), evenCycle) << framesOfThePdus[0] << framesOfThePdus[1];
    }
}

TEST_F(DbCacheExTest, GivesTheLayoutAndPositionOfAPdu)
{
    Load({{.mName = "F", .mSlots = {{5}}, .mChannelMask = 2, .mPdus = {{"High", 19, 58}, {"Low"}}}},
         {{.mName = "High", .mId = 300, .mLength = 3}, {.mName = "Low", .mId = 100, .mLength = 2}});
    const auto pdu = [](uint16_t id, uint8_t mask = 2, uint32_t flags = 0)
    { return MakePduRecord(id, {.mSlot = 5, .mChannelMask = mask, .mFlags = flags}); };

    const TDbCachePduLayout* layout = Cache().GetPduLayout(pdu(300));
    ASSERT_NE(layout, nullptr);
    // Start bit 19 lies in byte 2. Update bit 58 lies in byte 7 at place 2, counted from the
    // highest bit, so its mask is 0x80 >> 2 = 0x20.
    EXPECT_EQ(std::tuple(layout->mOffset, layout->mLength, layout->mUpdateBitByte, layout->mUpdateBitMask),
              std::tuple(2u, 3u, 7, 0x20));
    // A negative byte marks a PDU without an update bit, so it must be checked before the byte is
    // used as an index.
    EXPECT_LT(Cache().GetPduLayout(pdu(100))->mUpdateBitByte, 0);
    EXPECT_EQ(Cache().GetPduLayout(pdu(200)), nullptr);
    // The layout needs the exact side and a frame that is not a null frame; the position is still
    // found with both sides in the mask.
    EXPECT_EQ(Cache().GetPduLayout(pdu(300, 3)), nullptr);
    EXPECT_EQ(Cache().GetPduLayout(pdu(300, 2, kFrNullFrame)), nullptr);

    // High is 1 and Low is 0, although the database lists High first.
    EXPECT_EQ(Cache().GetPduPosition(pdu(300, 3)), 1u);
    EXPECT_EQ(Cache().GetPduPosition(pdu(100)), 0u);
    EXPECT_EQ(Cache().GetPduPosition(pdu(200)), 0xFFFFFFFFu);

    VIFrReceiveMsg frame = pdu(300);
    // Without the PDU flag the layout is refused with an assertion, while the position is still
    // given and asserts nothing.
    frame.SetFlag(kFrPDU, false);
    EXPECT_EQ(Cache().GetPduLayout(frame), nullptr);
    EXPECT_EQ(Cache().GetPduPosition(frame), 1u);
    EXPECT_EQ(TakeAssertions(), Texts{"msg.IsPDU()"});
}

TEST_F(DbCacheExTest, NamesTheSenderBySlotInTheStaticSegmentAndByObjectBehindIt)
{
    // Slots 1 to 10 are static, so slot 10 is the last one whose sender follows from the slot.
    SetChannelTiming(1, {{ParamId::gNumberOfStaticSlots, 10}});
    Load({{.mName = "Static", .mSlots = {{10, 0, 2}}, .mChannelMask = 2, .mSenders = {"Brake"}},
          {.mName = "Dynamic", .mSlots = {{11, 0, 2}}, .mSenders = {"Gateway"}, .mPdus = {{"P"}}},
          {.mName = "Plain", .mSlots = {{12}}, .mSenders = {"Door"}}},
         {{.mName = "P", .mId = 2048, .mSenders = {"Engine"}}});

    // Cycle 1 is not one of the frame's cycles, but a static slot has the same sender in each
    // cycle. The side still has to match, as the default side A shows two lines below.
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 10, .mCycle = 1, .mChannelMask = 3})), "Brake");
    EXPECT_EQ(Sender(MakePduRecord(2048, {.mSlot = 10, .mChannelMask = 2})), "Brake");
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 10})), "-");
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 11})), "Gateway");
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 11, .mCycle = 1})), "-");
    // A raw frame takes its sender from its PDU instead of the frame; Plain has no PDU and so
    // gives none.
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 11, .mFlags = kFrRawFrame})), "Engine");
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 12, .mFlags = kFrRawFrame})), "-");
    EXPECT_EQ(Sender(MakePduRecord(2048, {.mSlot = 11})), "Engine");

    // The count may say more than the table holds.
    Cache().SetStaticSlotCount(1, 2000);
    // Slot 11 now counts as static, but no static sender was entered for it when the tables were
    // built.
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 11})), "-");
    NotifyConfigurationClosed();
    // Closing the configuration restores the configured count and empties the senders.
    EXPECT_EQ(Cache().GetStaticSlotCount(1), 10u);
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 10, .mChannelMask = 2})), "-");
}

TEST_F(DbCacheExTest, KeepsRecordObjectsPerChannelAndReleasesThemOnAClear)
{
    // The same database objects serve both channels, so a record object must be told apart by
    // channel as well.
    Load({{.mName = "F", .mSlots = {{5}}, .mPdus = {{"P"}}}}, {{.mName = "P", .mId = 2048}}, {1, 2});
    const auto* frame = Cache().GetFrame(1, 5, 0, 1, false);
    const auto* pdu = Cache().GetFrame(1, 2048, 0, 1, false);

    Texts log;
    const auto attach = [&log](const char* name, uint16_t channel, uint8_t mask, uint32_t id)
    {
        auto* object = new VLoggedObject(name, log);
        // On success the cache takes over the object; the plain pointer is kept only for
        // comparing.
        EXPECT_TRUE(Cache().AttachRecordObject(object, channel, mask, id, 0));
        return object;
    };
    const auto* ofPdu = attach("pdu", 2, 1, 2048);
    // Slot 77 is not in the database, so attaching makes a record for it, on side B only.
    const auto* ofTraffic = attach("traffic", 1, 2, 77);
    const auto* onOne = attach("one", 1, 1, 5);
    const auto* onTwo = attach("two", 2, 1, 5);

    EXPECT_EQ(Cache().GetRecordObjectOfDbObject(1, frame), onOne);
    EXPECT_EQ(Cache().GetRecordObjectOfDbObject(2, frame), onTwo);
    EXPECT_EQ(Cache().GetRecordObjectOfDbObject(3, frame), nullptr);
    EXPECT_EQ(Cache().GetRecordObjectOfDbObject(1, pdu), nullptr);
    EXPECT_EQ(Cache().GetRecordObjectOfDbObject(2, pdu), ofPdu);
    EXPECT_EQ(Cache().GetRecordObjectOfDbObject(1, nullptr), nullptr);
    EXPECT_EQ(Cache().GetRecordObject(2, 1, 2048, 0), ofPdu);
    // The record covers all cycles of its side, so cycle 63 finds it, and mask 3 includes side B.
    EXPECT_EQ(Cache().GetRecordObject(1, 3, 77, 63), ofTraffic);
    EXPECT_EQ(Cache().GetRecordObject(1, 1, 77, 0), nullptr);

    // Refused are channels 0 and 3, slot 0, cycle 64 and the unknown PDU 2049. An unknown slot
    // gets a record, but an unknown PDU does not.
    const std::tuple<uint16_t, uint32_t, uint32_t> refused[] = {{0, 5, 0}, {3, 5, 0},  {0, 2048, 0}, {3, 2048, 0},
                                                                {1, 0, 0}, {1, 5, 64}, {1, 2049, 0}};
    for (const auto& [channel, id, cycle] : refused)
        EXPECT_FALSE(Cache().AttachRecordObject(nullptr, channel, 1, id, cycle));

    gDBLibManager.Unload();
    // The objects go in the order of their records: database frames by channel, then the frame
    // added for slot 77, then PDUs. The order of attaching does not count. The exchange empties
    // the log for the next step.
    EXPECT_EQ(std::exchange(log, {}), (Texts{"release one", "delete one", "release two", "delete two",
                                             "release traffic", "delete traffic", "release pdu", "delete pdu"}));

    attach("late", 1, 1, 5);
    Cache().ResetRecordObjects();
    EXPECT_EQ(std::exchange(log, {}), (Texts{"release late", "delete late"}));
    EXPECT_EQ(Cache().GetRecordObject(1, 1, 5, 0), nullptr);

    NotifyConfigurationClosed();
    // Objects can be attached even while no tables are built, and the rebuild after the change
    // must release them too.
    attach("unbuilt", 1, 1, 5);
    App().GetChipConfigs().NotifyChange();
    EXPECT_EQ(log, (Texts{"release unbuilt", "delete unbuilt"}));
}

TEST_F(DbCacheExTest, AnObjectAttachedWhileTheObjectsAreReleasedIsReleasedByTheNextReset)
{
    Load({{.mName = "F", .mSlots = {{5}}}});
    Texts log;
    // Attaches to the very record whose object is being released, so the reset must have detached
    // the old object before it calls Release.
    const auto attachInner = [&log] { Cache().AttachRecordObject(new VLoggedObject("inner", log), 1, 1, 5, 0); };
    ASSERT_TRUE(Cache().AttachRecordObject(new VLoggedObject("outer", log, attachInner), 1, 1, 5, 0));

    Cache().ResetRecordObjects();
    EXPECT_EQ(std::exchange(log, {}), (Texts{"release outer", "delete outer"}));
    // The new object has to survive the running reset; being released in it or lost would both be
    // wrong.
    EXPECT_NE(Cache().GetRecordObject(1, 1, 5, 0), nullptr);
    Cache().ResetRecordObjects();
    EXPECT_EQ(log, (Texts{"release inner", "delete inner"}));
    EXPECT_EQ(Cache().GetRecordObject(1, 1, 5, 0), nullptr);
}

TEST_F(DbCacheExTest, RecordsKeepTheirNumbersAndTheirPdusInAnyOrderOfTheDatabase)
{
    // The database names the later slot first, and both channels carry the same frames.
    Load({{.mName = "Late", .mSlots = {{9}}, .mPdus = {{"Q"}}},
          {.mName = "Early", .mSlots = {{4}}, .mLength = 16, .mPdus = {{"P"}, {"Q", 64}}}},
         {{.mName = "P", .mId = 2048, .mSenders = {"Engine"}}, {.mName = "Q", .mId = 2049, .mSenders = {"Brake"}}},
         {1, 2});

    // Made channel by channel: Late and Early on channel 1 are 0 and 1, on channel 2 they are 2 and 3. Q comes after
    // P in Early.
    const std::tuple<uint16_t, uint16_t, uint32_t, const char*, const char*, uint32_t> frames[] = {
        {1, 9, 0, "Late", "Brake", 0},
        {1, 4, 1, "Early", "Engine", 1},
        {2, 9, 2, "Late", "Brake", 0},
        {2, 4, 3, "Early", "Engine", 1}};
    for (const auto& [channel, slot, number, name, sender, positionOfQ] : frames)
    {
        EXPECT_EQ(Cache().GetFrameRecordIndex(channel, slot, 0, 1), number) << channel << " " << slot;
        EXPECT_EQ(Find(channel, slot, 0), name) << channel << " " << slot;
        // The sender of a raw frame is that of its first PDU: Q in Late, but P in Early.
        EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = slot, .mAppChannel = channel, .mFlags = kFrRawFrame})), sender)
            << channel << " " << slot;
        EXPECT_EQ(Cache().GetPduPosition(MakePduRecord(2049, {.mSlot = slot, .mAppChannel = channel})), positionOfQ)
            << channel << " " << slot;
    }
    EXPECT_EQ(Find(2, 2048, 0), "P");

    // Released in the order in which the records were made: frames, then PDUs.
    Texts log;
    // Attached in an order unlike that of the records, so that the log cannot match by chance.
    const std::tuple<const char*, uint16_t, uint32_t> objects[] = {
        {"early2", 2, 4}, {"late1", 1, 9}, {"p2", 2, 2048}, {"q1", 1, 2049}};
    for (const auto& [name, channel, id] : objects)
        EXPECT_TRUE(Cache().AttachRecordObject(new VLoggedObject(name, log), channel, 1, id, 0)) << name;
    Cache().ResetRecordObjects();
    EXPECT_EQ(log, (Texts{"release late1", "delete late1", "release early2", "delete early2", "release q1", "delete q1",
                          "release p2", "delete p2"}));
}

TEST_F(DbCacheExTest, APduLayoutNamesThePduRecordByTheOrderInWhichTheRecordsWereMade)
{
    // The PDU of the later slot is made first: Q is PDU record 0 and P record 1, whatever order the frames come in.
    Load({{.mName = "Late", .mSlots = {{9}}, .mPdus = {{"Q"}}},
          {.mName = "Early", .mSlots = {{4}}, .mLength = 16, .mPdus = {{"P"}, {"R", 64}}}},
         {{.mName = "Q", .mId = 2049, .mSenders = {"Brake"}},
          {.mName = "P", .mId = 2048, .mSenders = {"Engine"}},
          {.mName = "R", .mId = 2050}});

    // The fields are slot, PDU id and expected record number. R is the second PDU of Early and
    // comes after P.
    const std::tuple<uint16_t, uint16_t, int32_t> pdus[] = {{9, 2049, 0}, {4, 2048, 1}, {4, 2050, 2}};
    for (const auto& [slot, id, recordIndex] : pdus)
    {
        const TDbCachePduLayout* layout = Cache().GetPduLayout(MakePduRecord(id, {.mSlot = slot}));
        ASSERT_NE(layout, nullptr) << id;
        EXPECT_EQ(layout->mPduRecordIndex, recordIndex) << id;
    }
    // P and Q have different senders, so mixing up their records would show here.
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 9, .mFlags = kFrRawFrame})), "Brake");
    EXPECT_EQ(Sender(MakeFrameRecord({.mSlot = 4, .mFlags = kFrRawFrame})), "Engine");
}

TEST_F(DbCacheExTest, FollowsTheConfiguration)
{
    Load({{.mName = "F", .mSlots = {{5}}, .mPdus = {{"P"}}}}, {{.mName = "P", .mId = 2048}});
    EXPECT_NE(Cache().IsFibexPlusChannel(1), 0u);
    EXPECT_EQ(Cache().IsFibexPlusChannel(2), 0u);

    Merge(MakeFrameRecord({.mSlot = 5, .mCycle = 9}));
    // A change of the global options must not clear the current cycle.
    NotifyGlobalOptionChanged();
    EXPECT_EQ(Cache().GetCurrentCycle(1), 9u);
    EXPECT_EQ(Cache().GetCurrentCycle(2), 0u);
    // 0xFFFFFFFF marks a channel that is not configured; a configured one without traffic stands
    // at cycle 0.
    EXPECT_EQ(Cache().GetCurrentCycle(3), 0xFFFFFFFFu);

    // Closing clears the tables and the cycle, and the opened notification alone does not fill
    // them again.
    NotifyConfigurationClosed();
    NotifyConfigurationOpened(false);
    EXPECT_EQ(Find(1, 5, 0), "-");
    EXPECT_EQ(Cache().GetCurrentCycle(1), 0u);

    App().GetChipConfigs().GetChipConfig(2)->SetDispatchPDU(true);
    // The change notification rebuilds the tables and takes over the dispatch switch of each
    // channel.
    App().GetChipConfigs().NotifyChange();
    EXPECT_EQ(Find(1, 5, 0), "F");
    EXPECT_FALSE(Cache().IsPduDispatchOn(1));
    EXPECT_TRUE(Cache().IsPduDispatchOn(2));

    // No channel, however large, costs another its switch.
    for (const uint16_t channel : {31, 32, 33, 0})
        Cache().SetPduDispatch(channel, true);
    EXPECT_TRUE(Cache().IsPduDispatchOn(31));
    EXPECT_TRUE(Cache().IsPduDispatchOn(32));
    EXPECT_FALSE(Cache().IsPduDispatchOn(33));

    // The channel count takes effect at once, without a notification, and an event that arrives
    // then is dropped quietly.
    App().SetChannelCount(0);
    EXPECT_EQ(Find(1, 5, 0), "-");
    EXPECT_EQ(Merge(MakeFrameRecord({.mSlot = 5})), "-");
    EXPECT_EQ(Cache().GetCurrentCycle(1), 0xFFFFFFFFu);
}

TEST(DbCacheFrameRecord, ARecordWithoutAFrameDoesNotReplaceAFrameOfTheSameCycle)
{
    TDbCacheFrameRecord record;
    // The record is set up for both sides, as the merges below come from side A and side B.
    record.mChannelMask = 3;
    const auto merge = [&record](const VIFrReceiveMsg& msg) { record.Merge(msg, msg.mFlags); };

    merge(MakeFrameRecord({.mCycle = 1, .mFlags = 0x80, .mData = {7}}));
    EXPECT_EQ(record.mMerged.mFlags, 0x80u);

    merge(MakeFrameRecord({.mCycle = 1, .mChannelMask = 2, .mFlags = kFrNoFrame, .mData = {8}}));
    // The payload of the real frame stays, but the flags are still merged: 0x80 was set only in
    // the first event and is gone.
    EXPECT_EQ(record.mMerged.mData[0], 7);
    EXPECT_EQ(record.mMerged.mFlags, 0u);
    EXPECT_TRUE(record.mbLastMergeHadNoFrame);

    // In a new cycle even an event without a frame replaces the old payload.
    merge(MakeFrameRecord({.mCycle = 2, .mFlags = kFrNoFrame, .mData = {9}}));
    EXPECT_EQ(record.mMerged.mData[0], 9);
    // A real frame of the same cycle does replace an event without one, and clears the mark.
    merge(MakeFrameRecord({.mCycle = 2, .mData = {10}}));
    EXPECT_EQ(record.mMerged.mData[0], 10);
    EXPECT_FALSE(record.mbLastMergeHadNoFrame);
}

TEST(DbCacheCopyPayload, CopiesExactlyTheBytesAskedFor)
{
    // The source ends where the copy does, so that a read beyond it is caught under the address sanitizer; guards on
    // both sides of the destination catch a write beyond it.
    constexpr size_t kGuard = 16;
    // 254 bytes is the largest FlexRay payload. Each length is tried, so that every remainder a
    // block-wise copy could leave is covered.
    for (size_t length = 0; length <= 254; ++length)
    {
        const auto source = std::make_unique<uint8_t[]>(length);
        // The values run from 1 to at most 254 and never wrap, so a shifted copy shows.
        std::iota(source.get(), source.get() + length, uint8_t{1});
        std::vector<uint8_t> destination(kGuard + length + kGuard, 0xEE);

        CopyPayload(destination.data() + kGuard, source.get(), length);
        for (size_t i = 0; i < destination.size(); ++i)
        {
            const bool copied = i >= kGuard && i < kGuard + length;
            ASSERT_EQ(destination[i], copied ? static_cast<uint8_t>(i - kGuard + 1) : 0xEE)
                << "length " << length << ", byte " << i;
        }
    }
}
