#pragma once

#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/FlexRay/ChipConfig/SectionText.h"

/// The parts of a section that the old and the current layouts have in common. The readers throw TSectionIncomplete.
namespace SectionBlocks
{

/// The only hardware type whose settings are still stored.
inline constexpr auto kQv = VNsFlexRay::kFlexRay_HW_Qv;

void WriteOpeningMarker(VSectionText& text, const VFlexRayChipCfg& config);
/// Returns the application channel that the section was written for.
int32_t ReadOpeningMarker();
void WriteClosingMarker(VSectionText& text, const VFlexRayChipCfg& config);
/// Passes over whatever a later layout has put before the marker.
void SkipToClosingMarker();

void WriteSelectedNode(VSectionText& text, const VFlexRayChipCfg& config);
void ReadSelectedNode(VFlexRayChipCfg& config);

void WriteWakeup(VSectionText& text, const VFlexRayChipCfg& config);
void ReadWakeup(VSectionLine line, VFlexRayChipCfg& config);

/// Without their names.
void WriteTriggerOutputs(VSectionText& text, const VFlexRayChipCfg& config);
void ReadTriggerOutputs(VFlexRayChipCfg& config, int32_t appChannel);

/// An operation mode that an older release does not know becomes the normal one.
int32_t OpModeUpTo(int32_t highest, const VFlexRayChipCfg& config);
inline constexpr int32_t kHighestOpModeOfVersion7 = 3;

/// For the layouts that store no database name.
void SelectPrimaryDatabase(VFlexRayChipCfg& config, int32_t appChannel);

} // namespace SectionBlocks
