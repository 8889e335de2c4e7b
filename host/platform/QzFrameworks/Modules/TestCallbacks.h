#pragma once

#include <memory>
#include <vector>

class ITSItem;

namespace QzModules
{
class VTestCallbacks
{
public:
    VTestCallbacks();
    ~VTestCallbacks();

    /// The top level of the test setup's tree.
    std::vector<std::unique_ptr<ITSItem>>& GetTestSetupItems() { return mItems; }

private:
    std::vector<std::unique_ptr<ITSItem>> mItems;
};

VTestCallbacks& GetTestCallbacks();
} // namespace QzModules
