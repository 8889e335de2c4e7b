#include "QzFrameworks/Modules/BlocksCallbacks.h"

#include "QzGUIFrameworks/Setup/FilterBlocks.h"

std::unique_ptr<VMessageFilterConfiguration> QzModules::VBlocksCallbacks::CreateMessageFilter() const
{
    return std::make_unique<VMessageFilterConfiguration>();
}

QzModules::VBlocksCallbacks& QzModules::GetBlocksCallbacks()
{
    return VBlocksCallbacks::GetInstance();
}
