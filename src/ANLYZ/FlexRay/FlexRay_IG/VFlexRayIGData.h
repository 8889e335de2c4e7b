#pragma once

#include "ANLYZ/FlexRay/Panels/PanelData.h"

using VFlexRayIGGrmn = VFlexRayPanelGrmn;

class VFlexRayIGData final : public VFlexRayPanelData
{
public:
    VFlexRayIGData() : VFlexRayPanelData(kTextForm) {}

private:
    static constexpr TTextForm kTextForm{"VFlexRayIGData", "End_Of_VFlexRayIGData",
                                         "identifier == gFlexRayIGDataIdentifier",
                                         "endID == gFlexRayIGDataEndIdentifier"};
};
