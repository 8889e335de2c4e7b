#pragma once

#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

#include <memory>
#include <optional>
#include <vector>

/// A row of nodes with its routing table. Append the nodes (a final box only as the last), then Start, Dispatch the
/// events and Stop. What leaves the last node is discarded.
class VAnalysisChain
{
public:
    VAnalysisChain() = default;
    VAnalysisChain(const VAnalysisChain&) = delete;
    VAnalysisChain& operator=(const VAnalysisChain&) = delete;

    VRuntimeNode& Append(std::unique_ptr<VRuntimeNode> node);

    template <class TNode, class... TArguments>
    TNode& Emplace(TArguments&&... arguments)
    {
        return static_cast<TNode&>(Append(std::make_unique<TNode>(std::forward<TArguments>(arguments)...)));
    }

    /// Links the nodes, then runs InitMeasurement and ActivateMeasurement.
    void Start();

    /// Only between Start and Stop.
    void Dispatch(VGeneralEvent& event) const
    {
        mMatrix->GetRow(kEntryRow)[event.GetEventType()].MainDispatcher(&event);
    }

    /// Runs DeactivateMeasurement and EndMeasurement. The chain can be started again.
    void Stop();

private:
    class VEnd final : public VRNFinalbox
    {
    public:
        VEnd() : VRNFinalbox(0, {}) {}
        void MainDispatcher(VGeneralEvent*) override {}
    };

    static constexpr int32_t kEntryRow = 0;

    void Link();
    VRuntimeNode& GetFirstNode();

    VEnd mEnd;
    std::optional<VBypassMatrix> mMatrix;
    std::vector<std::unique_ptr<VRuntimeNode>> mNodes;
};
