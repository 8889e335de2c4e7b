/*
 * Holds the process-wide pointer to the TP2 library's access object, without owning it.
 */
#include "QzFrameworks/TP2/FlexRayTP2Obs.h"

namespace
{
FlexRayTP2Obs::IAccess* sAccess = nullptr;
}

FlexRayTP2Obs::IAccess* GetFlexRayTP2ObsAccess()
{
    return sAccess;
}

void SetFlexRayTP2ObsAccess(FlexRayTP2Obs::IAccess* access)
{
    sAccess = access;
}
