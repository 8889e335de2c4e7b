/*
 * Reads and writes a channel's section in the layouts from 50 on, and sends a section of any
 * layout to the matching reader by the number that begins its first line. Reading applies values
 * to the configuration as the lines come in, and SetObject turns a TSectionIncomplete from any
 * depth into false. Writing gathers the whole text before it hands the lines to VPersistency in
 * one call. The write and read helpers form pairs that must agree on the order and number of
 * lines, because a block is recognised by its position alone.
 */
#include "ANLYZ/FlexRay/ChipConfig/FlexRayChipConfig.h"
#include "ANLYZ/FlexRay/ChipConfig/SectionBlocks.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "QzUtils/Assert.h"

using namespace SectionBlocks;
using namespace VNsFlexRay;

namespace
{
// The layouts that store protocol parameters, named after what each one added.
constexpr int32_t kLayoutParameters = 50;
// Also the layout that file version 7.2 stores.
constexpr int32_t kLayoutKeySlots = 51;
constexpr int32_t kLayoutTriggerNames = 52;
constexpr int32_t kLayoutDatabase = 53;
constexpr int32_t kLayoutGateway = 54;
// Equals kCurrentLayout. A further layout needs its own constant, a condition in ReadObject72 and
// lines in WriteParameterLayout.
constexpr int32_t kLayoutBypassDyn = 55;

/// The key slots of two obsolete interfaces.
constexpr int32_t kObsoleteKeySlotCount = 4;

void WriteFlags(VSectionText& text, const VFlexRayChipCfg& config)
{
    text.PaddedLine(VSectionText::Hexadecimal(config.GetDrvFlags()), VSectionText::Hexadecimal(config.GetCfgFlags()),
                    config.GetHwType(), config.UseDbSettings(), config.ShowDiffsForCCParam(), config.GetAutoRestart(),
                    config.GetTxRqEvents(), config.GetTxAck(), config.GetShowNullFrames(), config.GetDispatchPDU());
}

void ReadFlags(VFlexRayChipCfg& config)
{
    // Each call below takes the next field of this line, so the statements must keep the order in
    // which WriteFlags puts the fields.
    VSectionLine line = VSectionLine::Fetch();
    config.SetDrvFlags(line.Hexadecimal());
    config.SetCfgFlags(line.Hexadecimal());
    config.SetHwTypeFromPersistence(line.Number<VFrHwType>());
    config.SetUseDbSettings(line.Flag());
    config.SetShowDiffsForCCParam(line.Flag());
    config.SetAutoRestart(line.Flag());
    config.SetTxRqEvents(line.Flag());
    config.SetTxAck(line.Flag());
    config.SetShowNullFrames(line.Flag());
    config.SetDispatchPDU(line.Flag());
}

// Writes seven lines. The single zeros are counts of lines that would follow, so
// SkipObsoleteHardware finds two lines, a count, two lines and two more counts.
void WriteObsoleteHardware(VSectionText& text, int32_t opMode)
{
    text.PaddedLine("FC1 0");
    text.PaddedLine("ZK 0 0 0 0 0 0 0 0 0");
    text.Line(0);
    text.PaddedLine("FC2 0 0", opMode, 0);
    text.PaddedLine("0 0 0 0 0");
    text.Line(0);
    text.Line(0);
}

void SkipObsoleteHardware()
{
    VSectionLine::SkipLines(2);
    VSectionLine::SkipCountedLines();
    VSectionLine::SkipLines(2);
    VSectionLine::SkipCountedLines();
    VSectionLine::SkipCountedLines();
}

void WriteInterface(VSectionText& text, const VFlexRayChipCfg& config, int32_t opMode)
{
    text.PaddedLine("Qv", VSectionText::Hexadecimal(static_cast<uint32_t>(config.GetFlags(kQv))), config.GetHwMode(kQv),
                    opMode);
    VIFlexRayColdstartSetup setup;
    config.GetColdstartSetup(kQv, setup);
    const auto& values = setup.mValues1To4;
    // ReadInterface takes the setup from a line of its own in this order; mValue6 stands right
    // after the four values.
    text.PaddedLine(setup.mbEnabled, values[0], values[1], values[2], values[3], setup.mValue6);
}

void ReadInterface(VFlexRayChipCfg& config)
{
    // The flags tell what this release can do with the hardware, so the stored ones do not count.
    VSectionLine line = VSectionLine::Fetch();
    // Skips the tag "Qv" and the flags.
    config.SetHwMode(kQv, line.Skip(2).Number());
    config.SetOpMode(kQv, line.Number());

    VIFlexRayColdstartSetup setup;
    auto& values = setup.mValues1To4;
    VSectionLine::Fetch().Read(setup.mbEnabled, values[0], values[1], values[2], values[3], setup.mValue6);
    config.SetColdstartSetup(kQv, setup);
}

void WriteKeySlots(VSectionText& text, const VFlexRayChipCfg& config)
{
    for (int32_t index = 0; index < kKeySlotCount + kObsoleteKeySlotCount; ++index)
    {
        // Indexes from kKeySlotCount on keep these initial values, which fills the lines of the
        // obsolete interfaces.
        VIFlexRayKeySlotConfig slot = kInitialKeySlot;
        if (index < kKeySlotCount)
            config.GetKeySlotConfig(kQv, index, slot);
        text.PaddedLine(slot.mMode, slot.mValue2, slot.mValue3, slot.mValue4, slot.mValue5);
    }
}

void ReadKeySlots(VFlexRayChipCfg& config)
{
    for (int32_t index = 0; index < kKeySlotCount; ++index)
    {
        VIFlexRayKeySlotConfig slot;
        VSectionLine::Fetch().Read(slot.mMode, slot.mValue2, slot.mValue3, slot.mValue4, slot.mValue5);
        config.SetKeySlotConfig(kQv, index, slot);
    }
    // Passes the four lines that WriteKeySlots adds, so that the next block starts at its own
    // line.
    VSectionLine::SkipLines(kObsoleteKeySlotCount);
}

void WriteTriggerNames(VSectionText& text, const VFlexRayChipCfg& config)
{
    for (int32_t index = 0; index < kTrigOutCount; ++index)
    {
        VFrTrigOutQv output;
        config.GetTrigOutConditionQv(index, output);
        text.PaddedLine(output.mSysVarName);
    }
    VFrTrigInQv input;
    config.GetTrigInConditionQv(input);
    // The name stands last because the reader takes the whole rest of the line for it.
    text.Line(input.mEnabled, input.mValue, input.mSysVarName);
}

void ReadTriggerNames(VFlexRayChipCfg& config, int32_t appChannel)
{
    // All channels share the namespace, and their sections are read in order.
    if (appChannel == 1)
        VFlexRayChipCfg::DeleteTrigIONamespace();

    for (int32_t index = 0; index < kTrigOutCount; ++index)
    {
        VFrTrigOutQv output;
        // Starts from the condition that ReadTriggerOutputs stored earlier, so that only the name
        // changes. Without this the numbers read before would be lost.
        config.GetTrigOutConditionQv(index, output);
        output.mSysVarName = VSectionLine::Fetch().Rest();
        config.ConfigureTrigOutSysVarQv(index, output, appChannel);
        config.SetTrigOutConditionQv(index, output);
    }
    VFrTrigInQv input;
    input.mSysVarName = VSectionLine::Fetch().Read(input.mEnabled, input.mValue).Rest();
    config.ConfigureTrigInSysVarQv(input, appChannel);
    config.SetTrigInConditionQv(input);
}
} // namespace

bool VFlexRayChipConfig::SetObject(VChipMultibusConfig* reader, const char* firstLine)
{
    // A null first line is treated like an empty one.
    if (!firstLine)
        firstLine = "";
    // Must come before the dispatch, since both readers ask GetPersitenceVersionRead for the
    // layout. Layout 49 goes to ReadObject71, layout 50 to ReadObject72.
    SetPersitenceVersionRead(LeadingInteger<int32_t>(firstLine));
    try
    {
        return GetPersitenceVersionRead() < kLayoutParameters ? ReadObject71(reader, firstLine)
                                                              : ReadObject72(reader, firstLine);
    }
    catch (const TSectionIncomplete&)
    {
        return false;
    }
}

// Reads the blocks that all these layouts share, then what each later layout appended. Layout 52,
// for example, brings key slots and trigger names; it has no database line, so the channel's
// primary database is selected, and gateway channel and bypass value stay as they were.
bool VFlexRayChipConfig::ReadObject72(VChipMultibusConfig* reader, const char*)
{
    const int32_t layout = GetPersitenceVersionRead();
    const int32_t appChannel = ReadOpeningMarker();
    ReadFlags(*this);
    ReadSelectedNode(*this);
    ReadWakeup(VSectionLine::Fetch().Skip(), *this);
    SkipObsoleteHardware();
    ReadInterface(*this);
    ReadTriggerOutputs(*this, appChannel);
    // The protocol controller takes its own lines from the section, so it has to run between the
    // trigger outputs and the key slots.
    if (!GetProtocolController().SetObject(reader))
        return false;

    if (layout >= kLayoutKeySlots)
        ReadKeySlots(*this);
    if (layout >= kLayoutTriggerNames)
        ReadTriggerNames(*this, appChannel);
    if (layout >= kLayoutDatabase)
        SetSelectedDatabase(VSectionLine::Fetch().Rest());
    else
        SelectPrimaryDatabase(*this, appChannel);
    if (layout >= kLayoutGateway)
        SetGatewayChannel(kQv, VSectionLine::Fetch().Number());
    if (layout >= kLayoutBypassDyn)
        SetBypassDyn(kQv, VSectionLine::Fetch().Number());
    // Passes over whatever follows the last known field, so a section that appends more lines
    // before its closing marker can still be read.
    SkipToClosingMarker();
    return true;
}

bool VFlexRayChipConfig::WriteParameterLayout(int32_t layout) const
{
    // Layout 51 ends after the key slots and limits the operation mode to what version 7 knows.
    // Any other number gets all the lines of layout 55.
    const bool forVersion72 = layout == kLayoutKeySlots;

    VSectionText text;
    text.Line(layout);
    WriteOpeningMarker(text, *this);
    WriteFlags(text, *this);
    WriteSelectedNode(text, *this);
    // Leaves the line open; WriteWakeup completes it, and ReadObject72 skips this word.
    text.Stream() << "WakeupSettings ";
    WriteWakeup(text, *this);
    WriteObsoleteHardware(text, forVersion72 ? kFlexRay_OpMode_Undefined : kFlexRay_OpMode_Normal);
    WriteInterface(text, *this, forVersion72 ? OpModeUpTo(kHighestOpModeOfVersion7, *this) : GetOpMode(kQv));
    WriteTriggerOutputs(text, *this);
    text.Stream() << GetProtocolController();
    WriteKeySlots(text, *this);
    if (!forVersion72)
    {
        WriteTriggerNames(text, *this);
        text.PaddedLine(GetSelectedDatabase());
        text.Line(GetGatewayChannel(kQv));
        text.Line(GetBypassDyn(kQv));
    }
    WriteClosingMarker(text, *this);

    // Runs before the lines are handed over, so it takes place even if VPersistency refuses them.
    PutDefaultHwTypeToIni();
    const bool ok = VPersistency::WriteLines(text.GetText());
    QZ_ASSERT(ok, "((ok == true) && (_strlen == 0))");
    return ok;
}

bool VFlexRayChipConfig::WriteObject() const
{
    return WriteParameterLayout(mFormatVersion);
}

bool VFlexRayChipConfig::WriteObject72() const
{
    return WriteParameterLayout(kLayoutKeySlots);
}
