#include "ANLYZ/CHIPCFG/CheckSupport.h"
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "QzGUIUtils/VWarnUserDialog2.h"
#include "QzUtils/Ini.h"
#include "QzUtils/Output.h"

#include <algorithm>
#include <utility>

using namespace CheckSupport;
using namespace VNsFlexRay;

namespace
{
constexpr size_t kMaxLabelLength = 255;
constexpr double kMaxBaudrate = 10.0;
constexpr std::array kOfferedBaudrates = {10.0, 5.0, 2.5};

bool& WarnOnMissingParams()
{
    return QzModules::GetMainCallbacks().GetCurrentConfiguration().mbWarnOnMissingParams;
}

bool IsNeededByController(const VProtocolParam& param)
{
    using enum ParamId;
    // No register holds these three.
    const bool exempt =
        param.mId == gClusterDriftDamping || param.mId == gdMaxInitializationError || param.mId == gOffsetCorrectionMax;
    return !exempt && param.HasFlag(ParamFlags::Active) && param.mGroup >= ParamGroup::Cluster &&
           param.mGroup <= ParamGroup::DerivedNode;
}

/// False when the user declines.
bool AskForAsynchronousMode(const std::string& text, double& baudrate)
{
    VWarnUserDialog2 dialog(WarnOnMissingParams(), text, Text(ResourceId::kMissingParamsQuestion),
                            '\n' + Text(ResourceId::kMissingParamsHint), kOptionSection, "WarnOnMissingParams",
                            ResourceId::kMissingParamsAccept, ResourceId::kMissingParamsDecline);
    dialog.SetCombo1({"Qv"});
    dialog.SetCombo1Selection(0);
    dialog.SetCombo2({"10 MBit/s", "5 MBit/s", "2.5 MBit/s"});
    const auto offered = std::ranges::find(kOfferedBaudrates, baudrate);
    dialog.SetCombo2Selection(
        offered == kOfferedBaudrates.end() ? 0 : static_cast<int>(offered - kOfferedBaudrates.begin()));
    if (!IsAcceptance(dialog.DoModal()))
        return false;

    if (const auto index = static_cast<size_t>(dialog.GetCombo2Selection()); index < kOfferedBaudrates.size())
        baudrate = kOfferedBaudrates[index];
    return true;
}

void StopMeasurementIfConfigured()
{
    static const bool sStop = VGetPrivateProfileIntA("FlexRay", "DoStopOnMissingCCParameter", GetRelamoIniPath()) != 0;
    if (!sStop)
        return;
    if (gIsOnlineModeImplementationFlag)
        InsertStopEventInQueue();
    else
        OfflineBreakRequest();
}
} // namespace

bool VFlexRayChipCfg::CheckForClusterParamsLoaded(uint16_t appChannel)
{
    if (!IsActive(appChannel))
        return true;

    // Even a channel that only listens needs the cluster's values when it is to start the cluster.
    const bool fromDatabase = UseDbSettings();
    const bool databaseMissing =
        fromDatabase && !mbFibexLoaded && (!IsAsynchronous() || SettingsOf(GetHwType()).mColdstartSetup.mbEnabled);
    const std::string missingNames = fromDatabase ? "" : ListMissingManualParameters();

    if (IsGlLoggerMode() && !gIsSimulatedMode)
    {
        SwitchToAsynchronousSetup(kMaxBaudrate);
        return true;
    }
    if (!databaseMissing && missingNames.empty())
        return true;

    const std::string title =
        Text(fromDatabase ? ResourceId::kDatabaseSettingsTitle : ResourceId::kManualSettingsTitle);
    const std::string label = GetChannelLabel(appChannel).substr(0, kMaxLabelLength) + ' ';
    const std::string statement =
        label + Text(fromDatabase ? ResourceId::kDatabaseParamsMissing : ResourceId::kManualParamsMissing);
    WriteOutput(Severity::kError, title + ": " + statement);

    if (!WarnOnMissingParams())
        return !databaseMissing;
    if (!UseFrQv5000())
    {
        MessageBoxA(label + Text(ResourceId::kDatabaseParamsMissing) + "\n\n" + Text(ResourceId::kMissingParamsAdvice) +
                        "\n\n",
                    title, MB_ICONEXCLAMATION);
        return !databaseMissing;
    }

    const std::string offer = fromDatabase ? "\n\n" + Text(ResourceId::kDatabaseParamsOffer)
                                           : ":\n\n" + missingNames + '\n' + Text(ResourceId::kManualParamsOffer);
    const bool accepted = OfferAsynchronousSetup(statement + offer + '\n');
    return !accepted && !databaseMissing;
}

std::string VFlexRayChipCfg::ListMissingManualParameters()
{
    ReCalcGeneralProtocolParams(kManualSet);
    ClearConstraintViolations(kManualSet);
    DoParameterRangeCheck(kManualSet, /*report=*/false, /*checkDesignInputs=*/false, /*checkCluster=*/true,
                          /*checkNode=*/true, /*checkAnalysis=*/false);
    return ListParameterNames(*this, [](const VProtocolParam& param)
                              { return IsNeededByController(param) && !param.IsPresent(kManualSet); });
}

/// True when a user has accepted. With nobody to ask, the channel listens on the interface and baud rate that it has.
bool VFlexRayChipCfg::OfferAsynchronousSetup(const std::string& text)
{
    if (!TovariIsInteractive())
    {
        SetUseDbSettings(false);
        BackUpSetup();
        SetOpMode(GetHwType(), kFlexRay_OpMode_Asynchronous);
        SetPhysicalLayer(kPhysicalLayerElectrical);
        mUndoSetupAtStop.mbSet = true;
        return false;
    }

    const double lastChoice = mSetupBackup.mBaudrate;
    double baudrate = lastChoice > 0 && lastChoice <= kMaxBaudrate ? lastChoice : Get<ParamId::Baudrate>(kManualSet);
    if (!AskForAsynchronousMode(text, baudrate))
    {
        StopMeasurementIfConfigured();
        return false;
    }

    if (UseDbSettings())
        mbRestoreDbSettingsAtStop = true;
    SetUseDbSettings(false);
    BackUpSetup();
    BackUpNodeAndDirtyFlag();
    SwitchToAsynchronousSetup(baudrate);
    mUndoSetupAtStop.mbSet = true;
    return true;
}

bool VFlexRayChipCfg::IsAsynchronous() const
{
    return GetOpMode(GetHwType()) == kFlexRay_OpMode_Asynchronous;
}

void VFlexRayChipCfg::SwitchToAsynchronousSetup(double baudrate)
{
    SetUseDbSettings(false);
    SetHwType(kFlexRay_HW_Qv);
    SetOpMode(kFlexRay_HW_Qv, kFlexRay_OpMode_Asynchronous);
    SetBaudrate(baudrate);
    SetPhysicalLayer(kPhysicalLayerElectrical);
}

bool VFlexRayChipCfg::SwitchToManualFibexValues()
{
    BackUpNodeAndDirtyFlag();
    if (!ReadFibexParams(GetClusterNo(), {}, kManualSet, NodeChoice::kKeepSelection))
        return false;
    if (UseDbSettings())
        mbRestoreDbSettingsAtStop = true;
    SetUseDbSettings(false);
    return true;
}

void VFlexRayChipCfg::BackUpSetup()
{
    mSetupBackup.mHwType = GetHwType();
    mSetupBackup.mOpMode = GetOpMode(kFlexRay_HW_Qv);
    mSetupBackup.mBaudrate = GetBaudrate();
    mSetupBackup.mPhysicalLayer = GetPhysicalLayer();
}

void VFlexRayChipCfg::BackUpNodeAndDirtyFlag()
{
    mSetupBackup.mNode = mNodeSelected;
    mSetupBackup.mbDirty = gIsConfigurationDirty;
}

bool VFlexRayChipCfg::UndoFlexRayConfigChangesAtMeasurementStop()
{
    if (std::exchange(mUndoSetupAtStop.mbSet, false))
    {
        // The two change places, so that the next offer starts from the baud rate that the user chose.
        const TSetupBackup original = mSetupBackup;
        BackUpSetup();
        SetHwType(original.mHwType);
        SetOpMode(kFlexRay_HW_Qv, original.mOpMode);
        SetBaudrate(original.mBaudrate);
        SetPhysicalLayer(original.mPhysicalLayer);
    }
    if (std::exchange(mbRestoreDbSettingsAtStop, false))
    {
        SetUseDbSettings(true);
        mNodeSelected = mSetupBackup.mNode;
        ReadFibexParams(GetClusterNo(), mNodeSelected, kDatabaseSet, NodeChoice::kKeepSelection);
        SetGlobalDirtyFlag(mSetupBackup.mbDirty);
    }
    return true;
}
