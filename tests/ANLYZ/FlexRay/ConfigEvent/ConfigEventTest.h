/*
 * Provides the fixture and helpers with which the FlexRay configuration event tests build events,
 * feed them records and compare the results. SetUp loads a small database described by Chassis,
 * and a test can change a copy of that description and pass it to Load to replace what is loaded.
 * Events come from Frame, Pdu, an archive or a text record. Selects and Relation ask an event
 * about one record, while Traffic runs it through a fixed sweep, so that two events can be
 * compared by behaviour instead of by fields.
 */
#pragma once

#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayFrame.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayPDU.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRaySimpleEvents.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/PERSMSG/ConfigFlexRayMessageEx.h"
#include "ANLYZ/PERSMSG/ConfigFlexRayMessageRange.h"
#include "ANLYZ/PERSMSG/ConfigFlexRayNode.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "support/EventBuilders.h"
#include "support/ModuleTest.h"

#include <sstream>

// Registers itself in both roles and does not sign off again, so it has to stay alive for as long
// as the event may still notify.
struct VCountingObserver final : IConfigEventObserver, IConfigEventValueAdapter
{
    explicit VCountingObserver(VConfigEvent& event)
    {
        event.AddObserver(this);
        event.AddValueAdapter(this);
    }

    void OnConfigEventChanged() override { ++mChanges; }
    void OnConfigEventDBUpdate() override { ++mDbUpdates; }
    void OnDbChange(bool objectExists) override { mObjectExists = objectExists; }

    int mChanges = 0;
    int mDbUpdates = 0;
    // Empty until the first OnDbChange, which keeps "not told" apart from "told that the object is
    // gone".
    std::optional<bool> mObjectExists;
};

struct VNamedOwner final : VConfEventOwnerInterface
{
    std::string GetOwnerName() const override { return "Trigger 1"; }
};

/// Two channels with 60 static slots, and the database Chassis on channel 1.
class ConfigEventTest : public ModuleTest
{
protected:
    // PDU ids lie above the frame ids: the factory makes a frame from 2047 and a PDU from 2048.
    static constexpr uint16_t kSpeed = 2050;
    static constexpr uint16_t kAlive = 2051;

    // A slot entry holds slot, base cycle and repetition, so {10, 1, 4} is sent in cycles 1, 5, 9
    // and so on. Each call returns a fresh description that tests may alter. They reach frames and
    // PDUs by index, for example 0 for Brake and 4 for Alive, so new entries belong at the end.
    static TNetworkDescription Chassis()
    {
        return {.mName = "Chassis",
                .mNodes = {{.mName = "Esp", .mComment = "Stability"}},
                .mFrames = {{.mName = "Brake",
                             .mSlots = {{5, 0, 2}},
                             .mSenders = {"Esp"},
                             .mReceivers = {"Gateway"},
                             .mPdus = {{"Speed"}},
                             .mLongName = "Brake state"},
                            {.mName = "Steer",
                             .mSlots = {{10, 1, 4}},
                             .mChannelMask = 2,
                             .mSenders = {"Gateway"},
                             .mReceivers = {"Esp"}},
                            {.mName = "Twice", .mSlots = {{20, 0, 1}, {26, 0, 1}}, .mSenders = {"Gateway"}},
                            {.mName = "Both", .mSlots = {{30, 0, 2}}, .mChannelMask = 3, .mSenders = {"Esp"}},
                            {.mName = "Alive",
                             .mSlots = {{70, 0, 2}},
                             .mSenders = {"Esp"},
                             .mPdus = {{"Alive"}},
                             .mServiceType = VERudIva::kServiceNm}},
                .mPdus = {{.mName = "Speed", .mId = kSpeed, .mLength = 2},
                          {.mName = "Alive", .mId = kAlive, .mServiceType = VERudIva::kServiceNm}}};
    }

    void SetUp() override
    {
        ModuleTest::SetUp();
        App().SetChannelCount(2);
        Load(Chassis());
    }

    static void Load(const TNetworkDescription& network)
    {
        gDBLibManager.Load({network});
        // Set again after each load, and for channel 1. It decides which slots an ECU may claim
        // for frames the database does not know.
        GetFlexRayDbCacheInstance().SetStaticSlotCount(1, 60);
    }

    static std::unique_ptr<VConfigFlexRayFrame> Frame(int slot, int baseCycle, int repetition, int mask,
                                                      uint16_t channel = 1)
    {
        auto frame = std::make_unique<VConfigFlexRayFrame>();
        // The result of Init is ignored on purpose of use: numbers the database lacks still give a
        // usable, unbound frame.
        frame->Init(slot, baseCycle, repetition, mask, channel);
        return frame;
    }

    static std::unique_ptr<VConfigFlexRayPDU> Pdu(const std::string& name)
    {
        auto pdu = std::make_unique<VConfigFlexRayPDU>();
        // Sender and bus stay open, and a name that is not found leaves an unbound PDU instead of
        // a null pointer.
        pdu->Init(name, "", "Chassis", "");
        return pdu;
    }

    static VIFrReceiveMsg Sent(VIFrReceiveMsg record, uint8_t direction = kDirectionTx)
    {
        record.mDirection = direction;
        return record;
    }

    static bool Selects(const VConfigEvent& config, VIFrReceiveMsg record)
    {
        // The event points into the by-value record, which lives until the call returns. Nothing
        // may keep the event beyond that.
        return config.IsEventConfigured(VFrReceiveMsg(&record, nullptr), true);
    }

    static bool Selects(const VConfigEvent& config, const TFrameFields& frame)
    {
        return Selects(config, MakeFrameRecord(frame));
    }

    static int Relation(const VConfigEvent& config, VIFrReceiveMsg record)
    {
        const VFrReceiveMsg event(&record, nullptr);
        return config.GetIdRelation(&event);
    }

    /// The places, in a sweep over all that an event can tell apart, that it selects.
    static std::vector<int> Traffic(const VConfigEvent& config)
    {
        // Places are counted for rejected records too, so equal lists mean the same records and
        // not just equally many. The sweep has 10 ids, 7 flag sets and 96 combinations, 6720
        // places in all.
        std::vector<int> selected;
        int place = 0;
        for (const uint16_t id : {1, 5, 10, 20, 26, 30, 40, 70, 2050, 2051})
            for (const uint32_t flags : {0u, kFrNullFrame, kFrSync, kFrStartup, kFrNM, kFrError, kFrPduHasUpdateBit})
                for (uint8_t i = 0; i < 96; ++i, ++place)
                {
                    // Bits of i pick the fields: i = 45 gives cycle 5, side 2, channel 1 and,
                    // through i / 32, direction 1. Cycles end at 7, so repetitions above 8 look
                    // the same as 8.
                    const TFrameFields fields{id, uint8_t(i % 8), uint8_t(1 + i / 8 % 2), uint16_t(1 + i / 16 % 2),
                                              flags};
                    if (Selects(config,
                                Sent(id < kFirstPduId ? MakeFrameRecord(fields) : MakePduRecord(id, fields), i / 32)))
                        selected.push_back(place);
                }
        return selected;
    }

    static std::string Archive(const VConfigEvent& config)
    {
        std::ostringstream text;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a string.
        EXPECT_TRUE(config.WriteToStream(text));
        return text.str();
    }

    template <class Event = VConfigEvent>
    static std::unique_ptr<Event> FromArchive(const std::string& text)
    {
        TPersistentPtr object = VPersistency::ReadFromString(text);
        return TakeAs<Event>(object);
    }

    static std::string Record(const VConfigEvent& config, int version)
    {
        std::ostringstream text;
        config.WriteTextRecord(text, TextRecordVersion{version});
        return text.str();
    }

    template <class Event = VConfigEvent>
    static std::unique_ptr<Event> FromRecord(const std::string& text, VConfEventOwnerInterface* owner = nullptr)
    {
        std::istringstream stream(text);
        std::unique_ptr<VConfigEvent> event = VConfigEvent::CreateObject(stream, owner, false);
        // The event is released only after the cast has succeeded. With another type it stays with
        // the local pointer and is deleted, and the caller gets null.
        return std::unique_ptr<Event>(dynamic_cast<Event*>(event.get()) ? static_cast<Event*>(event.release())
                                                                        : nullptr);
    }
};
