#pragma once

class VDORefinement;

/// Rewrites the host's setups from two channels to one cluster. Each function tells whether it changed anything.
namespace VNsFlexRay::SetupConversion
{
bool ConvertRefinement(VDORefinement& refinement);
bool ConvertMeasurementSetup();
bool ConvertSimulationSetup();
} // namespace VNsFlexRay::SetupConversion
