/*
 * Goes through the host's diagnostic descriptions by index and shows the iterator those that pass
 * the checks, until it has seen enough.
 */
#include "ANLYZ/FlexRay/TP2/FlexRayTP2ParamsIterator.h"

#include "QzFrameworks/BusSystem/BusType.h"
#include "QzFrameworks/Modules/DiagCallbacks.h"

void WalkDiagDescriptions(uint16_t appChannel, IFlexRayTP2ParamsIterator& iterator)
{
    const QzModules::VDiagCallbacks& diagnostics = QzModules::GetDiagCallbacks();
    // The first null ends the list: after a null at index 2, index 3 is not asked for.
    for (size_t index = 0; const TDiagDescription* description = diagnostics.GetDescription(index); ++index)
    {
        const bool offered = description->mbUsable &&
                             (appChannel == kAnyAppChannel || description->mAppChannel == appChannel) &&
                             !diagnostics.IsDescriptionSkipped(*description);
        if (offered && !iterator.OnDescription(*description))
            return;
    }
}
