#include "QzGUIFrameworks/Chain/VBypassMatrix.h"

VBypassMatrix::VBypassMatrix(int32_t rowCount, VRuntimeNode& end) : mSuccessors(IndexOf(rowCount, 0), &end) {}

void VBypassMatrix::Register(int32_t row, uint16_t recordType, VRuntimeNode& node)
{
    for (int32_t earlier = 0; earlier < row; ++earlier)
        mSuccessors[IndexOf(earlier, recordType)] = &node;
}
