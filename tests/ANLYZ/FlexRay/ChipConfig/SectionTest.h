#pragma once

#include "ANLYZ/FlexRay/ChipConfig/FlexRayChipConfig.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzFrameworks/Persistence/ChipMultibusConfig.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"
#include "QzFrameworks/SystemVariables/SystemVariables.h"
#include "support/ModuleTest.h"

#include <gmock/gmock.h>

class SectionTest : public ModuleTest
{
protected:
    using TWriter = bool (VFlexRayChipConfig::*)() const;
    static constexpr auto kQv = VNsFlexRay::kFlexRay_HW_Qv;

    /// The second channel, with a value of its own in every setting that is stored.
    static VFlexRayChipConfig Edited()
    {
        VFlexRayChipConfig config;
        config.SetClusterNo(1);
        config.SetDrvFlags(0x1F);
        config.SetCfgFlags(0x80000000);
        config.SetUseDbSettings(false);
        config.SetShowDiffsForCCParam(true);
        config.SetAutoRestart(false);
        config.SetTxRqEvents(true);
        config.SetTxAck(false);
        config.SetShowNullFrames(true);
        config.SetDispatchPDU(true);
        config.GetNodeSelected() = {"Brake ECU", "CC 1"};
        config.SetSendWakeup(true);
        config.SetWakeupCount(5);
        config.SetWakeupTxIdle(180);
        config.SetWakeupTxLow(60);
        config.SetWakeupMask(3);
        config.SetHwMode(kQv, 7);
        config.SetOpMode(kQv, 2);
        config.SetColdstartSetup(kQv, {true, {11, 12, 13, 14}, 15, 16});
        config.SetKeySlotConfig(kQv, 0, {2, -1, 0xFFFFFFFF, 4, 5});
        config.SetKeySlotConfig(kQv, 1, {1, 22, 23, 24, 25});
        config.SetTrigOutConditionQv(1, {1, 2, 3, 4, -5, {6, 7, 8, 9, 10, 11, 12, -13}, 14, 15, "Scope out"});
        config.SetTrigInConditionQv({1, -2, "Scope in"});
        config.SetSelectedDatabase("Chassis bus");
        config.SetGatewayChannel(kQv, 3);
        config.SetBypassDyn(kQv, 0);

        using enum ParamId;
        for (const auto& [id, value] : {std::pair{Baudrate, 5},
                                        {gMacroPerCycle, 5000},
                                        {pMicroPerCycle, 200000},
                                        {gdNIT, 33},
                                        {gNumberOfStaticSlots, 60},
                                        {gdStaticSlot, 66}})
            config.SetValue(kManualSet, id, value);
        return config;
    }

    static Texts Write(const VFlexRayChipConfig& config, TWriter write = &VFlexRayChipConfig::WriteObject)
    {
        VPersistencyWriter writer;
        EXPECT_TRUE((config.*write)());
        Texts lines;
        for (VPersistencyReader reader(writer.GetText()); VPersistency::ReadLine();)
            lines.push_back(VPersistency::GetBuffer());
        return lines;
    }

    static bool Read(VFlexRayChipConfig& config, const Texts& lines)
    {
        std::string text;
        for (size_t index = 1; index < lines.size(); ++index)
            text += lines[index] + "\r\n";
        VPersistencyReader reader(text);
        VChipMultibusConfig owner;
        return config.SetObject(&owner, lines.at(0).c_str());
    }

    /// With the first word of every embedded block in place of the block.
    static Texts Outline(const Texts& lines)
    {
        Texts outline;
        bool inBlock = false;
        for (const std::string& line : lines)
        {
            const std::string word = line.substr(0, line.find(' '));
            const bool opens =
                word == "VFrContr" || word == "VFrProtocolParameter" || word == "_Start_VFrSendBufferManager";
            if (!inBlock)
                outline.push_back(opens ? word : line.substr(0, line.find("FlexRay{")));
            if (opens)
                inBlock = true;
            else if (word == "VFrContrEnd" || word == "VFrProtocolParameterEnd" || word == "_End_VFrSendBufferManager")
                inBlock = false;
        }
        return outline;
    }

    static bool HasTrigger(const std::string& name)
    {
        return SystemVariables::GetSystemVariableManager()->FindVariable("FrTrigger", name) != nullptr;
    }
};
