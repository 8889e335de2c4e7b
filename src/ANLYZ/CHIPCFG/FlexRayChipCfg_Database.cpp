#include "ANLYZ/CHIPCFG/FibexTransfer.h"
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/CHIPCFG/FlexRayControllerSet.h"
#include "QzFrameworks/Database/DbLibHelper.h"
#include "QzUtils/Format.h"
#include "VERudIvaUtils/DbLibUtils.h"

namespace
{
constexpr int32_t kFirstLayoutWithNode = 34;
constexpr int32_t kFirstLayoutWithManualSet = 50;

/// A database may describe the measuring tool itself as a node.
constexpr const char* kToolEcuNames[] = {"Relamo", "Pimra", "Sentaro", "Pimtaro"};

bool ReadCluster(VFibexCCParams& record, int32_t clusterNo, const std::string& database)
{
    record.Init();
    record.SetClusterNo(clusterNo);
    record.GetReportWriter().SetThreshold(VWriteLevelFilter::kLevelSilent);
    return record.readFibexClusterParams(database);
}

bool ReadExactNode(VFibexCCParams& record, VFibexCCParams::VFlexRayCCName& node)
{
    return record.readFibexControllerParams(node, true, true, true, true);
}

bool ReadEcuInAnyCase(VFibexCCParams& record, VFibexCCParams::VFlexRayCCName& node)
{
    return record.readFibexControllerParams(node, true, false, false, false);
}

bool GatherAllNodes(VFibexCCParams& record)
{
    VFibexCCParams::VFlexRayCCName none;
    return record.readFibexControllerParams(none, false, false, false, false);
}

bool IsOnChannel(const std::string& database, uint16_t appChannel)
{
    const VERudIva::IDBNetwork* network =
        database.empty() ? nullptr : AsDbNetwork(gDBLibManager.GetDBNetwork(database));
    return network && AppChannelSetContains(gDBLibManager.GetAppChannelMapping(network), appChannel, kFlexRayBusType);
}
} // namespace

bool VFlexRayChipCfg::UpdateDB(int32_t clusterNo)
{
    const auto appChannel = static_cast<uint16_t>(static_cast<uint32_t>(clusterNo) + 1);
    if (!IsOnChannel(mSelectedDatabase, appChannel))
    {
        mSelectedDatabase.clear();
        if (const VDbObjectRange networks = MakeFilteredDbObjectRange(appChannel); !networks.empty())
        {
            mSelectedDatabase = gDBLibManager.GetDBNetworkName(*networks.begin());
            FlexRay::DbLibHelper::SetPrimaryNetwork(appChannel, mSelectedDatabase);
        }
    }
    return ReadDbParams(clusterNo);
}

bool VFlexRayChipCfg::ReadDbParams(int32_t clusterNo)
{
    ReadNodeList(clusterNo);

    // An empty selection is a choice too, once it was stored or a database has been loaded.
    const bool keepSelection =
        (mPersistenceVersionRead >= kFirstLayoutWithNode || mbDBLoadDone) && (!mbInitialDBLoad || mbFirstDBLoadCall);
    const bool loaded = ReadFibexParams(clusterNo, mNodeSelected, kDatabaseSet,
                                        keepSelection ? NodeChoice::kKeepSelection : NodeChoice::kFallBackToFirst);
    if (!UseDbSettings())
        ReCalcGeneralProtocolParams(kManualSet);

    if (keepSelection || loaded)
        mbLocalParamEquality = false;
    if (loaded)
        mbInitialDBLoad = false;
    mbFirstDBLoadCall = false;
    mbDBLoadDone = loaded;
    return loaded;
}

bool VFlexRayChipCfg::ReadDbParams(int32_t clusterNo, uint32_t nodeNumber)
{
    if (nodeNumber > mNodeList.size())
        return false;
    return ReadFibexParams(clusterNo, nodeNumber == 0 ? VFlexRayCCName{} : mNodeList[nodeNumber - 1], kDatabaseSet,
                           NodeChoice::kGiven);
}

bool VFlexRayChipCfg::ReadNodeList(int32_t clusterNo)
{
    mFibexParams.SetClusterNo(clusterNo);
    return mFibexParams.getNodeList(mNodeList, mbLocalParamEquality) != 0;
}

bool VFlexRayChipCfg::ReadControllerParams(VFibexCCParams& record, VFlexRayCCName node, NodeChoice choice,
                                           bool& firstNodeUsed)
{
    const auto readFirstNode = [&]
    {
        if (mNodeList.empty())
            return false;
        node = mNodeList.front();
        firstNodeUsed = true;
        return ReadExactNode(record, node);
    };
    const auto readToolNode = [&]
    {
        for (const char* ecuName : kToolEcuNames)
        {
            node = {ecuName, ""};
            if (ReadEcuInAnyCase(record, node))
                return true;
        }
        return false;
    };

    firstNodeUsed = false;
    const bool read = (node != VFlexRayCCName{} && (ReadExactNode(record, node) || readFirstNode())) ||
                      (choice != NodeChoice::kGiven && readToolNode()) ||
                      (choice == NodeChoice::kFallBackToFirst && readFirstNode());
    if (!read)
    {
        node = {};
        GatherAllNodes(record);
    }
    if (choice != NodeChoice::kKeepSelection)
        mNodeSelected = node;
    return read;
}

bool VFlexRayChipCfg::ReadFibexParams(int32_t clusterNo, const VFlexRayCCName& node, bool set, NodeChoice choice)
{
    VFibexCCParams temporary;
    VFibexCCParams& record = set == kDatabaseSet ? mFibexParams : temporary;
    mbFibexLoaded = ReadCluster(record, clusterNo, mSelectedDatabase);
    if (!mbFibexLoaded)
    {
        // The manual values are the user's work.
        if (set == kDatabaseSet)
            ClearParameter(set);
        return false;
    }

    bool firstNodeUsed = false;
    const bool controllerRead = ReadControllerParams(record, node, choice, firstNodeUsed);
    if (set == kDatabaseSet)
    {
        ClearParameterValues(set);
        ClearInactiveParameters(set);
    }
    else
        ClearParameter(set);

    const VFibexTransfer transfer(record, *this, set);
    transfer.WriteAll(controllerRead, mbExchangePhysicalLayer);

    // The first node only stands in, so the channel must be able to take the longest frame of any node.
    if (VFibexCCParams all; firstNodeUsed && controllerRead && ReadCluster(all, clusterNo, mSelectedDatabase))
    {
        GatherAllNodes(all);
        SetValue(set, ParamId::MaxDynamicPayloadLength, all.GetMaxDynamicPayloadLength());
        SetValue(set, ParamId::pLatestTx, all.GetMinLatestTx());
    }

    InitCalculator(set);
    SetPendingHeader(Sprintf("FlexRay CC values from FIBEX database for channel #%d:", int64_t{clusterNo} + 1));
    SetCheckForValidParametersDuringCalculation(false);
    SetCalcParametersAlthoughAlreadySet(false);
    SetCalcProposalValues(false);
    ReCalcHwDependentProtocolParams(set);
    Calc(set);
    transfer.RestoreTimingBase();
    ReCalcHwDependentProtocolParams(set);

    SetThreshold(mbShowFibexCalculation ? kLevelOrigin : kLevelSilent);
    ClearConstraintViolations(kDatabaseSet);
    DoParameterRangeCheck(kDatabaseSet, /*report=*/true, /*checkDesignInputs=*/false, /*checkCluster=*/true,
                          /*checkNode=*/true, /*checkAnalysis=*/false);
    return true;
}

void VFlexRayChipCfg::InitCalculator(bool set)
{
    Init(set, VFlexRayControllerSet().GetControllerType(GetHwType()), kCalcModeStandard, kSpecMode21RevA, GetHwType());
}

void VFlexRayChipCfg::IinitializeManualFromDBParameters()
{
    if (mPersistenceVersionRead >= kFirstLayoutWithManualSet)
        return;
    GetUninitializedManualFromDBParameters();
    InitCalculator(kManualSet);
    Calc(kManualSet);
}
