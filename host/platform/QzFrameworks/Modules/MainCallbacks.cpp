/*
 * Gives access to the shared main callbacks and global parameters, both obtained from Immortal.
 */
#include "QzFrameworks/Modules/MainCallbacks.h"

#include "QzUtils/Immortal.h"

QzModules::VMainCallbacks& QzModules::GetMainCallbacks()
{
    return Immortal<VMainCallbacks>();
}

TGlobalParametersData& GetGlobalParametersData()
{
    return Immortal<TGlobalParametersData>();
}
