/*
 * Hands the base class the start and end markers and the two check expressions of this panel's
 * text form, and adds nothing else.
 */
#pragma once

#include "ANLYZ/FlexRay/Panels/PanelData.h"

using VFlexRayPduPanelGrmn = VFlexRayPanelGrmn;

class VFlexRayPduPanelData final : public VFlexRayPanelData
{
public:
    VFlexRayPduPanelData() : VFlexRayPanelData(kTextForm) {}

private:
    /* Static, so it exists before the base constructor takes it. */
    static constexpr TTextForm kTextForm{"VFlexRayPduPanelData", "End_Of_VFlexRayPduPanelData",
                                         "identifier == gFlexRayPduPanelDataIdentifier",
                                         "endID == gFlexRayPduPanelDataEndIdentifier"};
};
