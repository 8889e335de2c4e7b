/*
 * Builds a started module with a small FlexRay network, whose transmit buffers the tests then
 * read. SetUp starts the application first, because App needs it, then sets up the chips and buses
 * and loads the database last. A test can call Load again with other networks and look at the
 * result through Buffer or SettingsOf.
 */
#pragma once

#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzFrameworks/Modules/TestCallbacks.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "QzGUIFrameworks/Setup/TestSetup.h"
#include "support/ModuleTest.h"

/// Two channels of 60 static slots, each with a bus. Channel 1 has the database Car().
class TransmitTest : public ModuleTest
{
public:
    void SetUp() override
    {
        ModuleTest::SetUp();
        App().SetChannelCount(2);
        for (const uint16_t channel : {1, 2})
        {
            Chip(channel).SetUseDbSettings(false);
            // With 60 static slots, slot 60 is the last static one and 61 the first dynamic one;
            // the frames Shared and Dynamic in Car sit on the two sides of this border.
            Chip(channel).SetValue(kManualSet, ParamId::gNumberOfStaticSlots, 60);
        }
        mBus = &SSGetConfiguration().AddBus("Front", {1});
        // Attached by name, which must equal mName in Car; the description itself comes with Load
        // below.
        mBus->AttachDatabase({"Car"});
        mOtherBus = &SSGetConfiguration().AddBus("Rear", {2});
        Load({Car()});
    }

    static TNodeDescription KeySlotNode(std::string name, uint16_t slotId, int32_t usage)
    {
        // The controller gets a value here, so that the lines below can write through it.
        TNodeDescription node{.mName = std::move(name), .mController = VERudIva::TControllerAttributes{}};
        node.mController->mKeySlotId = slotId;
        node.mController->mKeySlotUsage = usage;
        return node;
    }

    /// In key order its buffers are those of the slots 12, 61, 70, 3, 3 and 60.
    static TNetworkDescription Car()
    {
        // Key has slot 3 twice with repetition 2: base cycle 0 takes the even cycles and base
        // cycle 1 the odd ones, hence two buffers for one frame. Shared has two senders, Orphan
        // none.
        return {.mName = "Car",
                .mNodes = {KeySlotNode("N", 3, VERudIva::kKeySlotStartupSync),
                           KeySlotNode("S", 12, VERudIva::kKeySlotSync)},
                .mFrames = {{.mName = "Key", .mSlots = {{3, 0, 2}, {3, 1, 2}}, .mLength = 7, .mSenders = {"N"}},
                            {.mName = "Shared",
                             .mSlots = {{60}},
                             .mChannelMask = 3,
                             .mLength = 16,
                             .mSenders = {"A", "B"},
                             .mPdus = {{"P", 0}, {"Q", 64}},
                             .mbPayloadPreamble = true},
                            {.mName = "Dynamic", .mSlots = {{61}}, .mSenders = {"N"}, .mSendType = 1},
                            {.mName = "Sync", .mSlots = {{12}}, .mSenders = {"S"}},
                            {.mName = "Orphan", .mSlots = {{70}}}},
                .mPdus = {{.mName = "P", .mId = 2048}, {.mName = "Q", .mId = 2049}}};
    }

    void Load(const std::vector<TNetworkDescription>& networks)
    {
        // The networks must be in place before the notification, so that whatever reacts to it
        // finds the new ones.
        gDBLibManager.Load(networks);
        App().GetChipConfigs().NotifyChange();
    }

    /// Adds a test node inside a folder of its own.
    static void AddTestNode(const std::string& dbName, const std::string& dbNodeName, VAppChannel channel,
                            int32_t state)
    {
        auto test = std::make_unique<VTSProgrammedNode>();
        test->mNode = std::make_unique<VProgrammedNode>("Test", dbNodeName, dbName);
        test->mNode->AssignChannel(channel);
        test->mState = state;
        auto folder = std::make_unique<VTSFolder>();
        // The test node is complete by now, since the move leaves the local pointer null.
        folder->mChildren.push_back(std::move(test));
        QzModules::GetTestCallbacks().GetTestSetupItems().push_back(std::move(folder));
    }

    // The result is dereferenced unchecked, so the channel must have a chip configuration, as 1
    // and 2 have after SetUp.
    VFlexRayChipCfg& Chip(uint16_t channel) { return *App().GetChipConfigs().GetChipConfig(channel); }
    static VFlexRaySendBufferManager& Manager() { return VFlexRaySendBufferManager::GetInstance(); }
    /// Of channel 1, sent in every cycle.
    static VFlexRaySendBufferCfg* Buffer(int slotId, int mask = 1) { return Manager().Find(1, slotId, 0, 1, mask); }

    using Settings = std::vector<TSendBufferSettings>;
    // Copies the settings in key order, so a later Load does not change a result already taken;
    // empty when the channel has no set.
    static Settings SettingsOf(uint16_t channel)
    {
        Settings settings;
        if (const VFlexRaySendBufferSet* set = Manager().GetSendBufferList(channel))
        {
            for (const auto& [key, buffer] : set->GetBuffers())
                settings.push_back(*buffer);
        }
        return settings;
    }

    ISSBus* mBus = nullptr;
    ISSBus* mOtherBus = nullptr;
};
