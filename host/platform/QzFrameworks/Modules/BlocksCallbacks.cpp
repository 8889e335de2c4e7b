#include "QzFrameworks/Modules/BlocksCallbacks.h"

#include "QzUtils/Immortal.h"

QzModules::VBlocksCallbacks& QzModules::GetBlocksCallbacks()
{
    return Immortal<VBlocksCallbacks>();
}
