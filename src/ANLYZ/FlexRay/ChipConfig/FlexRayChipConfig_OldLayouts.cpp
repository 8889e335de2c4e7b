/*
 * Reads and writes the layouts up to 49 through one table, kBlocks, which gives for each block the
 * layouts that hold it, its writer and its reader; both directions walk it from top to bottom.
 * TReading and TWriting carry what the blocks share: the configuration, the register model and the
 * layout. These layouts store registers, so writing first fills the model from the parameter sets,
 * and reading converts the model back into them after the last block. A change to the table's
 * order or to the number of lines in a block changes the file format.
 */
#include "ANLYZ/CHIPCFG/FlexRayControllerSet.h"
#include "ANLYZ/FlexRay/ChipConfig/FlexRayChipConfig.h"
#include "ANLYZ/FlexRay/ChipConfig/OldHardwareBlocks.h"
#include "ANLYZ/FlexRay/ChipConfig/SectionBlocks.h"
#include "ANLYZ/FlexRay/Conversion/FlexRayTxFlagConverter.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferStreamer.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "QzUtils/Assert.h"

using namespace OldHardwareBlocks;
using namespace SectionBlocks;
using namespace VNsFlexRay;

namespace
{
// The layouts of the file versions 5.0 to 7.1.
constexpr int32_t kLayout50 = 2;
constexpr int32_t kLayout51 = 3;
constexpr int32_t kLayout52 = 7;
constexpr int32_t kLayout60 = 16;
constexpr int32_t kLayout61 = 33;
constexpr int32_t kLayout70 = 34;
constexpr int32_t kLayout71 = 37;

/// The first layout with markers, and so with a cluster number.
constexpr int32_t kLayoutMarkers = 13;
// The last layout before the ones that store protocol parameters, and the default end of a block's
// range.
constexpr int32_t kLastOldLayout = 49;

/// Version 7.1 expects this in the last setting of hardware type 2.
constexpr int32_t kAnalyzerWord71 = 0x1234;
/// The key-slot mode of a controller that starts the cluster.
constexpr int32_t kKeySlotStartup = 1;

// Holds references, so the configuration and the controller set must outlive it.
struct TReading
{
    VFlexRayChipCfg& mConfig;
    VChipMultibusConfig* mReader;
    VFlexRayController& mModel;
    int32_t mLayout;
    // Stays 1 below layout 13, where the head has no cluster number.
    int32_t mAppChannel = 1;
    /// From the head. It belongs to the hardware type, which comes later.
    int32_t mHwMode = 0;

    // Sets the type first, then the mode that the head supplied for it. From layout 3 on
    // ReadHwType calls this with the section's own type, after any type that a side file named in
    // the base settings has given.
    void TakeHwType(VFrHwType type) const
    {
        mConfig.SetHwTypeFromPersistence(type);
        mConfig.SetHwMode(mHwMode);
    }

    // The block readers return nothing, so a failure of the model leaves them as an exception,
    // which SetObject catches.
    void ReadRegisters() const
    {
        if (!mModel.SetObject(mReader))
            throw TSectionIncomplete{};
    }
};

// Is itself the text being built, so the block writers add lines directly to it.
struct TWriting : VSectionText
{
    const VFlexRayChipCfg& mConfig;
    const VFlexRayController& mModel;
    int32_t mLayout;

    /// Earlier layouts, and the other modes, store the second key slot in its place.
    bool StoresColdstartSetup() const
    {
        // WriteColdstart and WriteColdstartAddition both ask this, which keeps their two lines
        // about the same thing.
        return mLayout >= kLayout71 && mConfig.GetOpMode(kQv) == kFlexRay_OpMode_Asynchronous;
    }
};

VIFlexRayColdstartSetup ColdstartSetupOf(const VFlexRayChipCfg& config)
{
    VIFlexRayColdstartSetup setup;
    config.GetColdstartSetup(kQv, setup);
    return setup;
}

// From layout 13 on the version has a line to itself, followed by the opening marker. Earlier the
// version begins the settings line: version 2 with hardware mode 1 gives "2 0 1 0 0 0 0 0 0".
void WriteHead(TWriting& out, int32_t version)
{
    if (version >= kLayoutMarkers)
    {
        out.Line(version);
        WriteOpeningMarker(out, out.mConfig);
    }
    else
    {
        out.Stream() << version << ' ';
    }
    out.Line(0, out.mConfig.GetHwMode(), "0 0 0 0 0", 0);
}

void ReadHead(TReading& in, const char* firstLine)
{
    VSectionLine line(firstLine);
    // Passes the version, which SetObject has already evaluated.
    line.Skip();
    if (in.mLayout >= kLayoutMarkers)
    {
        in.mAppChannel = ReadOpeningMarker();
        line = VSectionLine::Fetch();
    }
    in.mHwMode = line.Skip().Number();
    // The last number counts lines to pass over. In "2 0 1 0 0 0 0 0 0" the mode is 1, five zeros
    // are skipped, and the final 0 means that no lines follow.
    VSectionLine::SkipLines(line.Skip(5).Number());
}

void WriteBaseSettings(TWriting& out)
{
    out.Line(out.mConfig.UseDbSettings(), out.mConfig.ShowDiffsForCCParam(),
             out.mModel.GetFrUserCCParameterString(true, false));
}

void ReadBaseSettings(TReading& in)
{
    VSectionLine line = VSectionLine::Fetch();
    in.mConfig.SetUseDbSettings(line.Flag());
    in.mConfig.SetShowDiffsForCCParam(line.Flag());
    // An "x" stands for no registers, and holds no entry.
    in.mModel.ImportUserString(line.Word());
    // The word after the registers can name a side file that begins with the hardware type. If
    // that file does not open, this block leaves the type alone.
    if (const auto type = ReadHwTypeFile(line.Word(), in.mModel))
        in.TakeHwType(*type);
}

// Layout 3 adds a 0 and the counted name of the side file, which is written while this line is
// being built. The later layouts store the type alone.
void WriteHwType(TWriting& out)
{
    if (out.mLayout == kLayout51)
        out.PaddedLine(out.mConfig.GetHwType(), 0, VSectionText::CountedText(WriteSideFile(out.mModel)));
    else
        out.Line(out.mConfig.GetHwType());
    out.Line(out.mModel);
}

void ReadHwType(TReading& in)
{
    VSectionLine line = VSectionLine::Fetch();
    in.TakeHwType(line.Number<VFrHwType>());
    // These registers are passed over to reach the next block; ReadOlderERay and ReadInterface are
    // the ones that load registers from the section. The line fetched above keeps its text
    // meanwhile.
    in.mModel.SkipObject(in.mReader);
    // A 0 after the type, as WriteHwType puts it for layout 3, announces a counted file name.
    if (!line.Flag())
        SkipSideFile(line.CountedText(), in.mModel);
}

void WriteObsolete(TWriting& out)
{
    WriteObsoleteTypes(out, out.mModel, out.mLayout >= kLayout71 ? kAnalyzerWord71 : 0);
    out.PaddedLine(out.mConfig.GetTxRqEvents());
}

void ReadObsolete(TReading& in)
{
    SkipObsoleteTypes(in.mModel, in.mReader);
    in.mConfig.SetTxRqEvents(VSectionLine::Fetch().Flag());
}

void WriteOlderERay(TWriting& out)
{
    out.PaddedLine(kFlexRay_HW_FlexCardBosch_OBSOLETE, "0 0 0 0 0");
    out.Line(out.mModel);
}

void ReadOlderERay(TReading& in)
{
    CheckTag(VSectionLine::Fetch().Number(), kFlexRay_HW_FlexCardBosch_OBSOLETE);
    // From layout 11 on ReadInterface loads the registers again later, so this copy matters for
    // layouts 5 to 10.
    in.ReadRegisters();
}

void WriteTxAck(TWriting& out)
{
    out.Line(out.mLayout == kLayout70 ? kFlexRay_OpMode_Undefined : kFlexRay_OpMode_Normal);
    // This zero and the next are line counts, which ReadTxAck passes with SkipCountedLines.
    out.Line(0);
    out.Line(0);
    out.Line(out.mConfig.GetTxAck());
}

void ReadTxAck(TReading& in)
{
    VSectionLine::SkipLines(1);
    VSectionLine::SkipCountedLines();
    VSectionLine::SkipCountedLines();
    // The stored number goes through the converter first; any result other than 0 turns the
    // setting on.
    in.mConfig.SetTxAck(VFlexRayTxFlagConverter::Instance().ConvertTxFlag(VSectionLine::Fetch().Number()) != 0);
}

void WriteInterface(TWriting& out)
{
    out.PaddedLine(kQv, out.mConfig.GetFlags(kQv), out.mConfig.GetHwMode(kQv), "0 0 0");
    out.Line(out.mModel);
}

void ReadInterface(TReading& in)
{
    VSectionLine line = VSectionLine::Fetch();
    CheckTag(line.Number(), kQv);
    in.mConfig.SetHwMode(kQv, line.Skip().Number());
    in.ReadRegisters();
}

// Layouts 13 to 16 have just this operation mode. From layout 17 on another line with its own
// upper limit follows, and as it is read later, its value is the one that stays.
void WriteFirstOpMode(TWriting& out)
{
    out.Line(0, OpModeUpTo(kFlexRay_OpMode_Monitoring, out.mConfig), 0);
    out.Line(0);
    out.Line(0);
}

void ReadFirstOpMode(TReading& in)
{
    in.mConfig.SetOpMode(kQv, VSectionLine::Fetch().Skip().Number());
    VSectionLine::SkipCountedLines();
    VSectionLine::SkipCountedLines();
}

void WriteSendBuffers(TWriting& out)
{
    VFlexRaySendBufferStreamer::WriteOldConfigurationStream(out.Stream(), out.mConfig.GetChannel());
}

void ReadSendBuffers(TReading& in)
{
    // Turns the channel, which counts from 1, back into the cluster number, which counts from 0.
    // The subtraction uses 64 bits because a stored 2147483647 makes the channel -2147483648, and
    // one less would overflow 32 bits.
    const auto cluster = static_cast<int32_t>(int64_t{in.mAppChannel} - 1);
    VFlexRaySendBufferStreamer::InitFromOldConfigurationStream(in.mReader, cluster, in.mLayout);
}

// The line has one of three meanings: the coldstart setup, the second key slot if it starts the
// cluster, or a fixed line that begins with 0 for disabled. A starting slot with mValue3 of 5 and
// mValue4 of 2 gives "1 5 3 0 1".
void WriteColdstart(TWriting& out)
{
    VIFlexRayKeySlotConfig slot;
    out.mConfig.GetKeySlotConfig(kQv, 1, slot);
    const VIFlexRayColdstartSetup setup = ColdstartSetupOf(out.mConfig);
    const auto& values = setup.mValues1To4;

    if (out.StoresColdstartSetup())
        out.Line(setup.mbEnabled, values[0], values[3], values[1], values[2]);
    else if (slot.mMode == kKeySlotStartup)
        out.PaddedLine(1, slot.mValue3, int64_t{slot.mValue4} + 1, 0, 1);
    else
        out.PaddedLine("0 1 1 0 1");
}

void ReadColdstart(TReading& in)
{
    VIFlexRayColdstartSetup setup;
    auto& values = setup.mValues1To4;
    // The fourth value stands second in the file, as in WriteColdstart.
    VSectionLine::Fetch().Read(setup.mbEnabled, values[0], values[3], values[1], values[2]);
    in.mConfig.SetColdstartSetup(kQv, setup);
}

void WriteColdstartAddition(TWriting& out)
{
    out.Line(out.StoresColdstartSetup() ? ColdstartSetupOf(out.mConfig).mValue6 : 0);
}

void ReadColdstartAddition(TReading& in)
{
    // Starts from what ReadColdstart stored, so that adding mValue6 keeps the other values. This
    // block must therefore stay behind it in the table.
    VIFlexRayColdstartSetup setup = ColdstartSetupOf(in.mConfig);
    VSectionLine::Fetch().Read(setup.mValue6);
    in.mConfig.SetColdstartSetup(kQv, setup);
}

void WriteSpare(TWriting& out)
{
    out.Line(0);
}

void SkipLine(TReading&)
{
    VSectionLine::SkipLines(1);
}

// Both ends of the range are inclusive. The send buffers, with 14 and 34, are in layout 34 but not
// in 35.
struct TBlock
{
    int32_t mFirstLayout;
    void (*mWrite)(TWriting&);
    void (*mRead)(TReading&);
    int32_t mLastLayout = kLastOldLayout;

    bool IsIn(int32_t layout) const { return layout >= mFirstLayout && layout <= mLastLayout; }
};

/// What stands between the head and the end, in order.
constexpr TBlock kBlocks[] = {
    {2, WriteBaseSettings, ReadBaseSettings},
    {3, WriteHwType, ReadHwType},
    {4, WriteObsolete, ReadObsolete},
    {5, WriteOlderERay, ReadOlderERay},
    {6, [](TWriting& out) { out.PaddedLine(0, 1, out.mConfig.GetAutoRestart()); },
     [](TReading& in) { in.mConfig.SetAutoRestart(VSectionLine::Fetch().Skip(2).Flag()); }},
    {7, WriteTxAck, ReadTxAck},
    {10, WriteSpare, SkipLine},
    {11, WriteInterface, ReadInterface},
    {12, [](TWriting& out) { WriteSelectedNode(out, out.mConfig); },
     [](TReading& in) { ReadSelectedNode(in.mConfig); }},
    {13, WriteFirstOpMode, ReadFirstOpMode},
    {14, WriteSendBuffers, ReadSendBuffers, 34},
    {15, WriteColdstart, ReadColdstart},
    {16, [](TWriting& out) { out.Line(out.mConfig.GetShowNullFrames()); },
     [](TReading& in) { in.mConfig.SetShowNullFrames(VSectionLine::Fetch().Flag()); }},
    {17, [](TWriting& out) { out.Line(OpModeUpTo(kHighestOpModeOfVersion7, out.mConfig)); },
     [](TReading& in) { in.mConfig.SetOpMode(kQv, VSectionLine::Fetch().Number()); }},
    // The trigger output of an obsolete interface.
    {30, [](TWriting& out) { out.Line("0 0 0 0 0"); }, SkipLine},
    {31, [](TWriting& out) { out.Line(out.mConfig.GetDispatchPDU()); },
     [](TReading& in) { in.mConfig.SetDispatchPDU(VSectionLine::Fetch().Flag()); }},
    {32, WriteSpare, SkipLine},
    {33, [](TWriting& out) { WriteWakeup(out, out.mConfig); },
     [](TReading& in) { ReadWakeup(VSectionLine::Fetch(), in.mConfig); }},
    {36, WriteColdstartAddition, ReadColdstartAddition},
    {37, [](TWriting& out) { WriteTriggerOutputs(out, out.mConfig); },
     [](TReading& in) { ReadTriggerOutputs(in.mConfig, in.mAppChannel); }},
};
} // namespace

bool VFlexRayChipConfig::ReadObject71(VChipMultibusConfig* reader, const char* firstLine)
{
    const int32_t layout = GetPersitenceVersionRead();
    // Layout 1 passes and consists of the head alone, since the first block begins with layout 2.
    if (layout < 1)
    {
        QZ_ASSERT(false, "false");
        return false;
    }

    // Lives just for this call: the registers are a step on the way to the parameters.
    VFlexRayControllerSet controllers;
    TReading in{*this, reader, controllers.GetController(kQv), layout};
    ReadHead(in, firstLine);
    for (const TBlock& block : kBlocks)
    {
        if (block.IsIn(layout))
            block.mRead(in);
    }
    // Has to wait until the loop is done, because several blocks can change the registers. Both
    // parameter sets are filled from the same ones.
    ReadFRProtocolParamsFromController(kDatabaseSet, controllers);
    ReadFRProtocolParamsFromController(kManualSet, controllers);
    // These layouts name no database.
    SelectPrimaryDatabase(*this, in.mAppChannel);

    // Sections below layout 13 have no closing marker, so their remaining lines are read until
    // VPersistency reports the end.
    if (layout >= kLayoutMarkers)
        SkipToClosingMarker();
    else
        while (VPersistency::QObjectContinues())
            VSectionLine::Fetch();
    return true;
}

bool VFlexRayChipConfig::WriteRegisterLayout(int32_t layout) const
{
    // Every hardware type shares the one model.
    VFlexRayControllerSet controllers;
    // Both sets go into the same controllers, the manual set last, so the order of the two calls
    // matters.
    WriteFRParameterSetToController(kDatabaseSet, kQv, controllers);
    WriteFRParameterSetToController(kManualSet, kQv, controllers);

    // With the initial mFormatVersion of 55 this is the requested layout itself.
    const int32_t headVersion = layout >= kLayoutMarkers && mFormatVersion < kLayoutMarkers ? mFormatVersion : layout;
    TWriting out{{}, *this, controllers.GetController(kQv), layout};
    WriteHead(out, headVersion);
    for (const TBlock& block : kBlocks)
    {
        if (block.IsIn(layout))
            block.mWrite(out);
    }
    // Tests the same number as WriteHead, so a closing marker appears exactly when there is an
    // opening one.
    if (headVersion >= kLayoutMarkers)
        WriteClosingMarker(out, *this);

    // Layout 2 is the one written here without a line for the hardware type.
    if (layout != kLayout50)
        PutDefaultHwTypeToIni();
    return VPersistency::WriteLines(out.GetText());
}

bool VFlexRayChipConfig::WriteObject50() const
{
    return WriteRegisterLayout(kLayout50);
}

bool VFlexRayChipConfig::WriteObject51() const
{
    return WriteRegisterLayout(kLayout51);
}

bool VFlexRayChipConfig::WriteObject52() const
{
    return WriteRegisterLayout(kLayout52);
}

// Layout 16 is the lowest one written here that has markers and a cluster number.
bool VFlexRayChipConfig::WriteObject60() const
{
    return WriteRegisterLayout(kLayout60);
}

bool VFlexRayChipConfig::WriteObject61() const
{
    return WriteRegisterLayout(kLayout61);
}

bool VFlexRayChipConfig::WriteObject70() const
{
    return WriteRegisterLayout(kLayout70);
}

// Of the layouts written here, 37 alone has the trigger outputs and can hold the coldstart setup;
// the send buffers are no longer in it.
bool VFlexRayChipConfig::WriteObject71() const
{
    return WriteRegisterLayout(kLayout71);
}
