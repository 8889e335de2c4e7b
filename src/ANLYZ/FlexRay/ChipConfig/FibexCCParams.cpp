/*
 * Fills the parameter record of one channel from the loaded databases. The cluster part is looked
 * up by network name. The node search and the node list walk the ECUs on the application channel,
 * which is derived from the cluster number, so that number has to be set before them. A search
 * copies the node it finds and folds the nodes in front of it into maxima, a minimum and common
 * offsets, with -1 standing for a value that the database lacks.
 */
#include "ANLYZ/FlexRay/ChipConfig/FibexCCParams.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/Database/Attributes.h"
#include "QzUtils/Text.h"
#include "VERudIvaUtils/DbLibUtils.h"

using namespace VERudIva;

namespace
{

constexpr int16_t kNotGiven = -1;
constexpr double kBitsPerMegabit = 1'000'000;

// The pointers lead into the databases, so the callers copy names and values out of them and keep
// none.
std::vector<const IDBNode*> GetEcusWithController(uint16_t appChannel)
{
    std::vector<const IDBNode*> ecus;
    for (const IDBNetwork* network : MakeNetworkRange(appChannel))
        for (const IDBNode* ecu : network->GetNodes())
            if (ecu->GetController())
                ecus.push_back(ecu);
    return ecus;
}

// Dereferences the controller, so it takes only ECUs that passed the filter of
// GetEcusWithController.
VFibexCCParams::VFlexRayCCName NameOf(const IDBNode& ecu)
{
    return {ecu.GetName(), ecu.GetController()->mName};
}

bool IsSameName(const std::string& left, const std::string& right, bool caseSensitive)
{
    return caseSensitive ? left == right : EqualsNoCase(left, right);
}

/// The value that all nodes agree on, or 0.
void GatherCommonValue(int16_t& common, int16_t value)
{
    // A disagreement is final, because only -1 makes way for a new value: 3, 3, 5, 5 leads to 3,
    // 3, 0, 0.
    if (value != kNotGiven && value != common)
        common = common == kNotGiven ? value : 0;
}

/// A database holds these values as signed numbers, so that one which is not given raises no maximum.
void GatherMaximum(uint16_t& maximum, uint16_t value)
{
    if (static_cast<int16_t>(value) > maximum)
        maximum = value;
}

void GatherMinimum(uint16_t& minimum, uint16_t value)
{
    // A missing value would be below every minimum as -1 and be stored as 65535, so it is sorted
    // out first.
    if (const auto signedValue = static_cast<int16_t>(value); signedValue != kNotGiven && signedValue < minimum)
        minimum = value;
}

} // namespace

VFibexCCParams::VFibexCCParams()
{
    QzAssertInitializedFlexRayDll();
}

// The cluster number goes back to -1 as well, so it must be set again before nodes are searched or
// listed.
void VFibexCCParams::Init()
{
    mCluster = {};
    mNode = {};
    mGathered = {};
    mClusterNo = -1;
    mbControllerLoaded = false;
    mVersionText.clear();
    mVersion = {};
}

bool VFibexCCParams::readFibexClusterParams(const std::string& networkName)
{
    mReportWriter.SetPendingHeader("Fibex Database:");

    // A failed lookup leaves the cluster values of an earlier read in place.
    const IDBNetwork* network = AsDbNetwork(gDBLibManager.GetDBNetwork(networkName));
    if (!network)
    {
        mReportWriter.Write(VWriteLevelFilter::kLevelValue, "No valid FlexRay database found!");
        return false;
    }
    mCluster.Read(network->GetCluster());
    return true;
}

bool VFibexCCParams::readFibexControllerParams(VFlexRayCCName& node, bool matchEcu, bool matchController,
                                               bool ecuCaseSensitive, bool controllerCaseSensitive)
{
    // Starting at -1 lets the first offset that is given be taken over, even a 0. The count
    // restarts here too, whereas the maxima and the minimum run on over several calls until Init.
    mNode.mMacroInitialOffsetA = mNode.mMacroInitialOffsetB = kNotGiven;
    mGathered.mNodesRead = 0;
    if ((matchEcu && node.mEcuName.empty()) || (matchController && node.mControllerName.empty()))
        return false;

    // With neither name to be matched this is false for each node, which turns the search into a
    // plain gathering pass.
    const auto matches = [&](const VFlexRayCCName& name)
    {
        return (matchEcu || matchController) &&
               (!matchController || IsSameName(name.mControllerName, node.mControllerName, controllerCaseSensitive)) &&
               (!matchEcu || IsSameName(name.mEcuName, node.mEcuName, ecuCaseSensitive));
    };
    for (const IDBNode* ecu : GetEcusWithController(GetAppChannel()))
    {
        // The matching node counts too: a hit on the third node gives 3, with values gathered from
        // the first two.
        ++mGathered.mNodesRead;
        if (const VFlexRayCCName name = NameOf(*ecu); matches(name))
        {
            node = name;
            // This overwrites the common offsets gathered so far, so they last only when no node
            // matches.
            mNode.Read(*ecu);
            mbControllerLoaded = true;
            return true;
        }
        Gather(*ecu->GetController());
    }

    // Keeps the -1 marker from the getters. An offset of 0 can therefore also mean that no node
    // gave one or that the nodes disagree.
    for (int16_t* offset : {&mNode.mMacroInitialOffsetA, &mNode.mMacroInitialOffsetB})
        if (*offset == kNotGiven)
            *offset = 0;
    if (!MakeNetworkRange(GetAppChannel()).empty())
        mReportWriter.Write(VWriteLevelFilter::kLevelOrigin, "Could not find any ECU in any FlexRay database!");
    mbControllerLoaded = false;
    return false;
}

void VFibexCCParams::Gather(const TControllerAttributes& controller)
{
    GatherMaximum(mGathered.mMaxClusterDriftDamping, controller.mClusterDriftDamping);
    GatherMinimum(mGathered.mMinLatestTx, controller.mLatestTx);
    GatherMaximum(mGathered.mMaxDynamicPayloadLength, controller.mDynamicPayloadLength);
    GatherCommonValue(mNode.mMacroInitialOffsetA, controller.mMacroInitialOffsetA);
    GatherCommonValue(mNode.mMacroInitialOffsetB, controller.mMacroInitialOffsetB);
}

uint32_t VFibexCCParams::getNodeList(std::vector<VFlexRayCCName>& nodes, bool& equalLocalParameters) const
{
    nodes.clear();
    TFibexNodeValues first;
    for (const IDBNode* ecu : GetEcusWithController(GetAppChannel()))
    {
        // The empty list marks the first node, so a name may be added only after this test. A
        // single node counts as equal to itself.
        if (nodes.empty())
        {
            first.Read(*ecu);
            equalLocalParameters = true;
        }
        else if (equalLocalParameters)
        {
            // The first difference settles the flag, and the nodes after it are only listed.
            TFibexNodeValues other;
            other.Read(*ecu);
            equalLocalParameters = other.HasSameTiming(first);
        }
        nodes.push_back(NameOf(*ecu));
    }
    return static_cast<uint32_t>(nodes.size());
}

double VFibexCCParams::GetBaudRate() const
{
    // The bit time is in microseconds here: 0.1 gives 10 Mbit/s. It takes precedence over the
    // stored rate.
    if (mCluster.mBit > 0)
        return 1.0 / mCluster.mBit;

    // Some databases give bit/s and others Mbit/s.
    const double baudRate = mCluster.mBaudRate;
    // 10,000,000 becomes 10, while a 10 is returned as it is.
    return baudRate > kBitsPerMegabit ? baudRate / kBitsPerMegabit : baudRate;
}

void VFibexCCParams::ExtractFIBEXVersionNumbers()
{
    mVersion = TFibexVersion::Parse(mVersionText);
}
