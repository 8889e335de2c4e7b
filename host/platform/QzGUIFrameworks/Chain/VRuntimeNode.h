#pragma once

#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzGUIFrameworks/Chain/VBypassMatrix.h"

#include <cstdint>
#include <string>

/// A node that the host assigns to a thread by its id. Here, every node runs on the thread that feeds its chain.
class VThreadedNode
{
public:
    explicit VThreadedNode(int32_t nodeId) : mNodeId(nodeId) {}
    VThreadedNode(const VThreadedNode&) = default;
    VThreadedNode& operator=(const VThreadedNode&) = default;
    virtual ~VThreadedNode() = default;

    int32_t GetNodeId() const { return mNodeId; }

private:
    int32_t mNodeId;
};

/// A node of the analysis chain.
class VRuntimeNode : public VThreadedNode
{
public:
    VRuntimeNode(int32_t nodeId, std::string name);

    /// Takes one event, which lives only for the call.
    virtual void MainDispatcher(VGeneralEvent* event) = 0;

    virtual void InitMeasurement() { DoInitMeasurement(); }
    virtual void EndMeasurement() {}
    virtual void ActivateMeasurement() {}
    virtual void DeactivateMeasurement() {}

    /// Names the record types that the node wants; events of other types bypass it. By default it wants them all.
    virtual void RegisterInBypassMatrix();

    /// The next node that registered for the record type.
    VRuntimeNode& GetSuccessor(uint16_t recordType) const { return mRoutes[recordType]; }
    void DispatchNext(VGeneralEvent* event) const { GetSuccessor(event->GetEventType()).MainDispatcher(event); }

    const std::string& GetName() const { return mName; }

protected:
    void RegisterInBypassMatrix(uint16_t recordType);

    /// The node right behind this one, whatever it registered for. Null until the chain is linked.
    VRuntimeNode* GetSuccessor() const { return mSuccessor; }

    virtual void DoInitMeasurement() {}

private:
    friend class VAnalysisChain;

    std::string mName;
    VBypassMatrix* mMatrix = nullptr;
    int32_t mRow = 0;
    VBypassMatrix::VRow mRoutes;
    VRuntimeNode* mSuccessor = nullptr;
};

/// A node in the middle of a chain. It hands the start and the end of a measurement on to its successor.
class VRNTransferbox : public VRuntimeNode
{
public:
    using VRuntimeNode::VRuntimeNode;

    void InitMeasurement() override;
    void EndMeasurement() override;
};

/// The node at the end of a chain.
class VRNFinalbox : public VRuntimeNode
{
public:
    using VRuntimeNode::VRuntimeNode;
};
