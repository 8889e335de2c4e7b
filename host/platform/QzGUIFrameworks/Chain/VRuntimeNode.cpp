#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

VRuntimeNode::VRuntimeNode(int32_t nodeId, std::string name) : VThreadedNode(nodeId), mName(std::move(name)) {}

void VRuntimeNode::RegisterInBypassMatrix()
{
    const auto [first, end] = GetAllEventTypes();
    for (uint16_t recordType = first; recordType < end; ++recordType)
        RegisterInBypassMatrix(recordType);
}

void VRuntimeNode::RegisterInBypassMatrix(uint16_t recordType)
{
    mMatrix->Register(mRow, recordType, *this);
}

void VRNTransferbox::InitMeasurement()
{
    DoInitMeasurement();
    if (VRuntimeNode* successor = GetSuccessor())
        successor->InitMeasurement();
}

void VRNTransferbox::EndMeasurement()
{
    if (VRuntimeNode* successor = GetSuccessor())
        successor->EndMeasurement();
}
