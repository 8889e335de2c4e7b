#pragma once

#include "QzGUIFrameworks/Setup/BusItem.h"

/// A node that runs a program, usually in place of a node of a database.
class VProgrammedNode final : public VSSBusItemImpl<ISSNode>
{
public:
    /// The database node name of a node that stands for none.
    static constexpr char sDefaultLorvoNodeName[] = "<<default>>";

    explicit VProgrammedNode(std::string name, std::string dbNodeName = sDefaultLorvoNodeName, std::string dbName = {},
                             Kind kind = Kind::kNetworkNode);
    ~VProgrammedNode() override { DetachFromAllBuses(); }

    HRESULT GetName(std::string& name) const override;
    Kind GetKind() const override { return mKind; }

    const std::string& GetDbNodeName() const { return mDbNodeName; }
    const std::string& GetDbName() const { return mDbName; }
    /// A node of the test setup is on no bus; it is given its channels.
    const std::vector<VAppChannel>& GetAssignedChannels() const { return mAssignedChannels; }
    void AssignChannel(VAppChannel channel) { mAssignedChannels.push_back(channel); }

private:
    std::string mName;
    std::string mDbNodeName;
    std::string mDbName;
    Kind mKind;
    std::vector<VAppChannel> mAssignedChannels;
};

/// Puts a node that stands for the database node of its name on a bus. The simulation setup owns it.
VProgrammedNode& SSAddSimulatedNode(ISSBus& bus, const std::string& name, bool active = true);
