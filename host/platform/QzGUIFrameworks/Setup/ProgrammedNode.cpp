/*
 * Builds programmed nodes and places simulated ones on a bus.
 */
#include "QzGUIFrameworks/Setup/ProgrammedNode.h"

#include "QzGUIFrameworks/Setup/SimulationSetup.h"

VProgrammedNode::VProgrammedNode(std::string name, std::string dbNodeName, std::string dbName, Kind kind)
    : mName(std::move(name)), mDbNodeName(std::move(dbNodeName)), mDbName(std::move(dbName)), mKind(kind)
{
}

HRESULT VProgrammedNode::GetName(std::string& name) const
{
    name = mName;
    return S_OK;
}

VProgrammedNode& SSAddSimulatedNode(ISSBus& bus, const std::string& name, bool active)
{
    auto owner = std::make_unique<VProgrammedNode>(name, name);
    // The reference outlives the move of ownership below, because the node itself stays where it
    // was allocated.
    VProgrammedNode& node = *owner;
    SSGetConfiguration().AddItem(std::move(owner));
    node.Attach(&bus);
    // Attach() makes the item active, so the wanted state has to be set after it.
    node.SetActive(&bus, active);
    return node;
}
