#include "QzGUIFrameworks/Chain/VAnalysisChain.h"

VRuntimeNode& VAnalysisChain::Append(std::unique_ptr<VRuntimeNode> node)
{
    return *mNodes.emplace_back(std::move(node));
}

void VAnalysisChain::Start()
{
    Link();
    GetFirstNode().InitMeasurement();
    for (const auto& node : mNodes)
        node->ActivateMeasurement();
}

void VAnalysisChain::Stop()
{
    for (const auto& node : mNodes)
        node->DeactivateMeasurement();
    GetFirstNode().EndMeasurement();
}

void VAnalysisChain::Link()
{
    const auto lastRow = static_cast<int32_t>(mNodes.size());
    mMatrix.emplace(lastRow + 1, mEnd);

    VRuntimeNode* successor = &mEnd;
    for (int32_t row = lastRow; row > kEntryRow; --row)
    {
        VRuntimeNode& node = *mNodes[row - 1];
        node.mMatrix = &*mMatrix;
        node.mRow = row;
        node.mRoutes = mMatrix->GetRow(row);
        node.mSuccessor = successor;
        node.RegisterInBypassMatrix();
        successor = &node;
    }
}

VRuntimeNode& VAnalysisChain::GetFirstNode()
{
    return mNodes.empty() ? mEnd : *mNodes.front();
}
