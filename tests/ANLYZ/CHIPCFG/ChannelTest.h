#pragma once

#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "QzGUIUtils/VWarnUserDialog2.h"
#include "app/Setup/Setup.h"
#include "support/ModuleTest.h"
#include "support/ScriptedUser.h"

#include <optional>

/// One channel, and the example's cluster for the test to change and load.
class ChannelTest : public ModuleTest
{
public:
    void SetUp() override
    {
        ModuleTest::SetUp();
        App().SetChannelCount(1);
    }

    VFlexRayChipCfg& Config() { return *App().GetChipConfigs().GetChipConfig(1); }
    void Load() const { gDBLibManager.Load({mNetwork}); }
    VERudIva::TControllerAttributes& Controller(size_t node) { return *mNetwork.mNodes.at(node).mController; }
    static QzModules::TCurrentConfiguration& Options()
    {
        return QzModules::GetMainCallbacks().GetCurrentConfiguration();
    }

    /// From now on a user closes every warning with this button.
    void Answer(int button, bool showAgain = true, std::optional<int> baudrateIndex = {})
    {
        if (!mUser)
            mUser.emplace();
        mUser->mOnDialog = [=, this](CDialog& dialog)
        {
            TControl& baudrates = dialog.GetDlgItem(VWarnUserDialog2::kCombo2);
            mShownOption = dynamic_cast<VWarnUserDialog2&>(dialog).GetOptionName();
            mShownText = dialog.GetDlgItem(VWarnUserDialog2::kText).mText;
            mShownBaudrateIndex = baudrates.mSelection;
            baudrates.mSelection = baudrateIndex.value_or(baudrates.mSelection);
            dialog.GetDlgItem(VWarnUserDialog2::kShowAgain).mbChecked = showAgain;
            return button;
        };
    }

    TNetworkDescription mNetwork = GetExampleSetup().mNetworks.at(0);
    std::optional<VScriptedUser> mUser;
    std::string mShownOption;
    std::string mShownText;
    int mShownBaudrateIndex = -1;
};
