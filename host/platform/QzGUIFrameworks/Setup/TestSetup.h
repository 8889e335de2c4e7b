#pragma once

#include "QzGUIFrameworks/Setup/ProgrammedNode.h"

class ITSItem;
using TTSItems = std::vector<std::unique_ptr<ITSItem>>;

/// An entry of the test setup's tree.
class ITSItem
{
public:
    virtual ~ITSItem() = default;
};

struct VTSFolder final : ITSItem
{
    TTSItems mChildren;
};

struct VTSProgrammedNode final : ITSItem
{
    /// May be null.
    std::unique_ptr<VProgrammedNode> mNode;
    /// Not 0 while the node takes part in a measurement.
    int32_t mState = 0;
};
