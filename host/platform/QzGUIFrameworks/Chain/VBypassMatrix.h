#pragma once

#include "QzFrameworks/Events/VEventType.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class VRuntimeNode;

/// The routing table of an analysis chain: for each node (a row) and record type, the next node that wants it.
class VBypassMatrix
{
public:
    static constexpr uint16_t kRowSize = kEventTypeCount;

    /// The successors of one node. Valid as long as the matrix.
    class VRow
    {
    public:
        explicit VRow(VRuntimeNode* const* successors = nullptr) : mSuccessors(successors) {}

        VRuntimeNode& operator[](uint16_t recordType) const { return *mSuccessors[IndexOf(0, recordType)]; }

    private:
        VRuntimeNode* const* mSuccessors;
    };

    /// Every entry leads to `end` until a node registers.
    VBypassMatrix(int32_t rowCount, VRuntimeNode& end);

    /// Makes `node` the successor of all rows before `row`. The nodes register from the last to the first.
    void Register(int32_t row, uint16_t recordType, VRuntimeNode& node);

    VRow GetRow(int32_t row) const { return VRow(&mSuccessors[IndexOf(row, 0)]); }

private:
    /// A type beyond the table travels like type 0, which only the nodes that take everything register.
    static size_t IndexOf(int32_t row, uint16_t recordType)
    {
        return static_cast<size_t>(row) * kRowSize + (recordType < kRowSize ? recordType : 0);
    }

    std::vector<VRuntimeNode*> mSuccessors;
};
