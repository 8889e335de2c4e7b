/*
 * Supplies the blocks that the layouts before and after 50 have in common, along with substitutes
 * for values that a layout cannot hold. Readers fetch the section's lines one after another, so
 * each must be called exactly where its writer put the block.
 */
#include "ANLYZ/FlexRay/ChipConfig/SectionBlocks.h"

#include "QzFrameworks/Database/DbLibHelper.h"

#include <tuple>

namespace
{
constexpr char kMarker[] = "FlexRay_Config";
constexpr char kClosingWord[] = "End_Of_Cluster";

/// The numbers of a trigger output in their stored order.
auto StoredFields(VNsFlexRay::VFrTrigOutQv& out)
{
    auto& shorts = out.mValues6To13;
    // Ties references to the members, so one list serves both writing and reading. The order
    // differs from the members' numbering: mValue14 comes before mValue5.
    return std::tie(out.mEnabled, out.mIdleLevel, out.mValue3, shorts[0], shorts[1], shorts[2], shorts[3], out.mValue4,
                    shorts[4], shorts[5], shorts[6], shorts[7], out.mValue14, out.mValue5, out.mValue15);
}
} // namespace

namespace SectionBlocks
{

void WriteOpeningMarker(VSectionText& text, const VFlexRayChipCfg& config)
{
    text.Line(kMarker, "Start_Of_Cluster", config.GetClusterNo());
}

int32_t ReadOpeningMarker()
{
    // Cluster numbers count from 0 and channels from 1, so a stored 0 gives channel 1. The
    // addition is unsigned, so the largest value wraps to 0 instead of overflowing.
    return static_cast<int32_t>(VSectionLine::Fetch().Skip(2).Number<uint32_t>() + 1);
}

void WriteClosingMarker(VSectionText& text, const VFlexRayChipCfg& config)
{
    text.Line(kMarker, kClosingWord, config.GetClusterNo());
}

void SkipToClosingMarker()
{
    for (;;)
    {
        VSectionLine line = VSectionLine::Fetch();
        // The second word is taken only if the first one matches. The cluster number is not
        // compared.
        if (line.Word() == kMarker && line.Word() == kClosingWord)
            return;
    }
}

void WriteSelectedNode(VSectionText& text, const VFlexRayChipCfg& config)
{
    const auto& node = config.GetNodeSelected();
    // The stored lengths show where each name ends, even if it contains blanks.
    text.PaddedLine(VSectionText::CountedText(node.mEcuName), VSectionText::CountedText(node.mControllerName));
}

void ReadSelectedNode(VFlexRayChipCfg& config)
{
    VSectionLine line = VSectionLine::Fetch();
    // Braced initialisers are evaluated from left to right, so the names are taken in their stored
    // order.
    config.GetNodeSelected() = {.mEcuName = line.CountedText(), .mControllerName = line.CountedText()};
}

void WriteWakeup(VSectionText& text, const VFlexRayChipCfg& config)
{
    text.Line(config.GetSendWakeup(), config.GetWakeupCount(), config.GetWakeupTxIdle(), config.GetWakeupTxLow(),
              config.GetWakeupMask());
}

// Gets the line from the caller because layouts from 50 on put a word in front, which has to be
// skipped first.
void ReadWakeup(VSectionLine line, VFlexRayChipCfg& config)
{
    config.SetSendWakeup(line.Flag());
    config.SetWakeupCount(line.Number<uint16_t>());
    config.SetWakeupTxIdle(line.Number<uint16_t>());
    config.SetWakeupTxLow(line.Number<uint16_t>());
    config.SetWakeupMask(line.Number<uint16_t>());
}

void WriteTriggerOutputs(VSectionText& text, const VFlexRayChipCfg& config)
{
    for (int32_t index = 0; index < VNsFlexRay::kTrigOutCount; ++index)
    {
        VNsFlexRay::VFrTrigOutQv output;
        config.GetTrigOutConditionQv(index, output);
        std::apply([&](const auto&... fields) { text.Line(fields...); }, StoredFields(output));
    }
}

void ReadTriggerOutputs(VFlexRayChipCfg& config, int32_t appChannel)
{
    for (int32_t index = 0; index < VNsFlexRay::kTrigOutCount; ++index)
    {
        // Starts without a variable name; from layout 52 on ReadTriggerNames adds it later.
        VNsFlexRay::VFrTrigOutQv output;
        std::apply([](auto&... fields) { VSectionLine::Fetch().Read(fields...); }, StoredFields(output));
        config.ConfigureTrigOutSysVarQv(index, output, appChannel);
        config.SetTrigOutConditionQv(index, output);
    }
}

int32_t OpModeUpTo(int32_t highest, const VFlexRayChipCfg& config)
{
    const int32_t mode = config.GetOpMode(kQv);
    // With a highest mode of 3, a mode of 3 is kept and 4 becomes the normal mode.
    return mode > highest ? VNsFlexRay::kFlexRay_OpMode_Normal : mode;
}

// Stands in for the stored name in layouts below 53.
void SelectPrimaryDatabase(VFlexRayChipCfg& config, int32_t appChannel)
{
    config.SetSelectedDatabase(FlexRay::DbLibHelper::GetPrimaryDatabeseAlias(static_cast<uint16_t>(appChannel)));
}

} // namespace SectionBlocks
