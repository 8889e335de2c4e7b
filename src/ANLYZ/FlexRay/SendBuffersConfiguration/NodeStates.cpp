/*
 * Finds the state of the database nodes on a FlexRay channel, from the test setup and from the
 * simulation setup, and enters it in a map that the caller owns. The test side walks the tree of
 * setup items; the simulation side looks up the channel's bus first and then goes through its
 * databases and nodes. Both sides leave out nodes that do not stand for a database node.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/NodeStates.h"

#include "QzFrameworks/Modules/TestCallbacks.h"
#include "QzGUIFrameworks/Setup/SetupQueries.h"
#include "QzGUIFrameworks/Setup/TestSetup.h"

namespace
{
using TTestNodes = std::vector<const VTSProgrammedNode*>;

bool StandsForDatabaseNode(const VProgrammedNode& node)
{
    return !node.GetDbNodeName().empty() && node.GetDbNodeName() != VProgrammedNode::sDefaultLorvoNodeName;
}

bool IsAssignedToChannel(const std::vector<VAppChannel>& channels, uint16_t appChannel)
{
    return std::count(channels.begin(), channels.end(), VAppChannel{appChannel, kFlexRayBusType}) != 0;
}

// Goes down into nested folders and appends in tree order. Test items without a node are dropped
// here, which lets GetTestNodes() and its callers dereference mNode unchecked.
void CollectAssignedTestNodes(const TTSItems& items, uint16_t appChannel, TTestNodes& found)
{
    for (const auto& item : items)
    {
        if (const auto* folder = dynamic_cast<const VTSFolder*>(item.get()))
            CollectAssignedTestNodes(folder->mChildren, appChannel, found);

        const auto* test = dynamic_cast<const VTSProgrammedNode*>(item.get());
        if (test && test->mNode && IsAssignedToChannel(test->mNode->GetAssignedChannels(), appChannel))
            found.push_back(test);
    }
}

/// The channel's test nodes that stand for a node of a database.
TTestNodes GetTestNodes(uint16_t appChannel)
{
    TTestNodes nodes;
    CollectAssignedTestNodes(QzModules::GetTestCallbacks().GetTestSetupItems(), appChannel, nodes);
    std::erase_if(nodes, [](const VTSProgrammedNode* test)
                  { return !StandsForDatabaseNode(*test->mNode) || test->mNode->GetDbName().empty(); });
    return nodes;
}
} // namespace

std::string MakeNodeKey(const std::string& databaseName, const std::string& nodeName)
{
    return databaseName + "::" + nodeName;
}

// Leaves bus untouched on failure, so the caller has to check the result before using it.
HRESULT FindChannelBus(uint16_t appChannel, const ISSBus*& bus)
{
    const ISSConfiguration* configuration = nullptr;
    if (const HRESULT result = SSGetConfiguration(configuration); result < 0)
        return result;
    std::vector<ISSBus*> buses;
    if (const HRESULT result = SSGetBuses(*configuration, buses); result < 0)
        return result;

    for (const ISSBus* candidate : buses)
    {
        // A bus with channels 1 and 2 is passed over even when channel 1 is asked for.
        if (candidate->GetBusType() == kFlexRayBusType && candidate->GetChannels().size() == 1 &&
            IsAssignedToChannel(candidate->GetChannels(), appChannel))
        {
            bus = candidate;
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT CollectSimulationNodeStates(NodeStateMap& states, uint16_t appChannel)
{
    const ISSBus* bus = nullptr;
    if (const HRESULT result = FindChannelBus(appChannel, bus); result < 0)
        return result;

    for (const TSSDatabase& database : bus->GetDatabases())
    {
        std::vector<ISSNode*> nodes;
        if (const HRESULT result = SSGetNodes(*bus, nodes); result < 0)
            return result;
        if (database.mBusType != kFlexRayBusType)
            continue;
        for (const ISSNode* item : nodes)
        {
            const auto* node = dynamic_cast<const VProgrammedNode*>(item);
            // An inactive node is entered too, with state 0. A node for ECU on a bus with the
            // FlexRay databases A and B gets the keys A::ECU and B::ECU.
            if (node && StandsForDatabaseNode(*node))
                states[MakeNodeKey(database.mName, node->GetDbNodeName())].first |= int32_t{node->IsActiveOn(bus)};
        }
    }
    return S_OK;
}

HRESULT CollectTestNodeStates(NodeStateMap& states, uint16_t appChannel)
{
    // Assigns instead of ORing: of two test nodes with the same key the later one wins, and a
    // simulation state entered before would be lost.
    for (const VTSProgrammedNode* test : GetTestNodes(appChannel))
        states[MakeNodeKey(test->mNode->GetDbName(), test->mNode->GetDbNodeName())].first = test->mState;
    return S_OK;
}

void FlexRay::TransmitBuffer::CollectTestNodeSetup(NodeStateMap& nodes, uint16_t appChannel)
{
    // The key has no database part, so nodes of the same name in two databases share one entry,
    // and the later one replaces both numbers of the pair.
    for (const VTSProgrammedNode* test : GetTestNodes(appChannel))
        nodes[test->mNode->GetDbNodeName()] = {test->mState, 1};
}
