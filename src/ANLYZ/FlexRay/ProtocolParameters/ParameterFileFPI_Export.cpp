/*
 * Writes the manual values of a parameter set as an FPI script. WriteFPI goes through the
 * parameters by their order number, drops those that the export mode excludes and turns the rest
 * into statements, between a header with the version and a trailer with commands for the mode.
 * Values are converted in a temporary copy, so the set itself stays unchanged. The importer
 * applies statements from top to bottom, which makes their order part of the format.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/FpiFormat.h"
#include "ANLYZ/FlexRay/ProtocolParameters/ParameterFileFPI.h"
#include "ANLYZ/FlexRay/ScriptFiles/ExtendedFileDialog.h"
#include "ANLYZ/FlexRay/ScriptFiles/ScriptText.h"
#include "QzUtils/FileStreams.h"
#include "QzUtils/Format.h"
#include "QzUtils/Numbers.h"

#include <algorithm>

namespace
{
using FPI = VFlexRayParameterFileFPI;

/// They describe the interface and its driver, not the cluster.
constexpr ParamId kNeverExported[] = {ParamId::CCVersion,    ParamId::CCMode,      ParamId::CCOptions,
                                      ParamId::FIBEXVersion, ParamId::CHIVersion,  ParamId::BDMode_A,
                                      ParamId::BDMode_B,     ParamId::CCMaxBuffers};

constexpr size_t kMinDoubleWidth = 10;

struct TOutputParam
{
    double mDouble;
    int32_t mInteger;
    std::string mIntegerUnit;
    std::string mDescription;
    bool mbWriteInteger = true;
};

int32_t PhysicalLayerCode(int32_t layer)
{
    switch (layer)
    {
    case FpiFormat::kNotDefined:
        return layer;
    case FPI::kPhysicalLayerRS485_0:
        return FpiFormat::kCodeRS485_0;
    case FPI::kPhysicalLayerRS485_1:
        return FpiFormat::kCodeRS485_1;
    default:
        return FpiFormat::kCodeElectrical;
    }
}

void AdjustOutputParam(ParamId id, TOutputParam& output)
{
    if (const auto* scaled = FpiFormat::FindScaling(id))
    {
        // A Baudrate of 10 gives 10 * 1000 = 10000 kBit/s, a pdMicrotick of 0.025 gives 25000 ps.
        // The double keeps the parameter's own unit.
        output.mInteger = DoubleToInteger<int32_t>(output.mDouble * scaled->mFactor);
        output.mIntegerUnit = scaled->mUnit;
    }
    else if (id == ParamId::PhysicalLayer)
    {
        output.mDouble = output.mInteger = PhysicalLayerCode(output.mInteger);
        output.mDescription = "0 (RS485_0); 1 (Electrical PHY); 3 (RS485_1)";
    }
    else if (id == ParamId::gdMaxInitializationError || id == ParamId::gOffsetCorrectionMax ||
             (id >= ParamId::pdStarDelay && id <= ParamId::dBDRxia))
    {
        // These get the fractional statement alone. The range test depends on the order of the
        // enum, and a parameter inside it that is not floating point would not be written at all.
        output.mbWriteInteger = false;
    }
}

void WriteStatements(std::ostream& stream, const VProtocolParam& param)
{
    TOutputParam output{param.GetDouble(ParamValueSlot::Manual),
                        static_cast<int32_t>(param.GetULong(ParamValueSlot::Manual)), param.mUnit, param.mDescription};
    AdjustOutputParam(param.mId, output);
    // Has to follow the adjustment: scaling would turn a Baudrate of -1 into -1000, which the
    // importer takes for a real value.
    if (!param.IsPresent(kManualSet))
        output.mDouble = output.mInteger = FpiFormat::kNotDefined;

    const auto id = static_cast<uint32_t>(param.mId);
    if (output.mbWriteInteger)
    {
        WriteScriptText(stream, Sprintf("SETPARAM(0x%08X, 0x%04X); /* %-33s = %d %s (%s) */\n",
                                        static_cast<uint32_t>(output.mInteger), id, param.mName, output.mInteger,
                                        output.mIntegerUnit, output.mDescription));
    }
    // Written after the integer statement, so that on import the fraction is stored last and
    // replaces what the integer gave.
    if (param.IsFloatingPoint())
    {
        std::string value = Sprintf("%.6f", output.mDouble);
        // 0.025 prints as 0.025000 and is filled up to 0.02500000. The zeros go behind the
        // decimals, so the value does not change, and max keeps longer numbers from being cut.
        value.resize(std::max(value.size(), kMinDoubleWidth), '0');
        WriteScriptText(stream, Sprintf("SETDPAR1(%s, 0x%04X); /* %-33s = %.6f %s (%s) */\n", value, id, param.mName,
                                        output.mDouble, param.mUnit, output.mDescription));
    }
}

void WriteFPIHeader(std::ostream& stream, const NPathUtils::VPath& path)
{
    WriteScriptComment(stream, FPI::GetExportImportFileExtension(), path.GetFileName(), "// (c) Norvex\n");
    WriteScriptVersion(stream, FPI::GetExportImportFileExtension(), FPI::GetFPIMinVer());
}

void WriteFPITrailer(std::ostream& stream, uint32_t exportMode)
{
    // On import these commands add their bits to the mode of the target; a bit that is not set
    // leaves no command in the file.
    if ((exportMode & FPI::FpiIncludeUpTo399) != 0)
        WriteScriptText(stream, Sprintf("COMMAND(%d);\n", int32_t{FpiFormat::kIncludeUpTo399}));
    if ((exportMode & FPI::FpiIncludeUpTo599) != 0)
        WriteScriptText(stream, Sprintf("COMMAND(%d);\n", int32_t{FpiFormat::kIncludeUpTo599}));
    WriteScriptText(stream, "\n/* --- EOF --- */\n\n");
}
} // namespace

bool VFlexRayParameterFileFPI::ExportFPI() const
{
    const auto path = AskForExportFile(GetExportImportFileExtension());
    return path && WriteFPI(*path);
}

bool VFlexRayParameterFileFPI::WriteFPI(const NPathUtils::VPath& path) const
{
    if (path.IsEmpty())
        return true;

    norvex_streams::vbasic_ofstream stream(path);
    WriteFPIHeader(stream, path);
    WriteScriptText(stream, "/* --- General Control --- */\n\n");
    for (uint32_t order = 1; order <= Parameters().size(); ++order)
    {
        const VProtocolParam* param = FindParameterByOrder(order);
        if (param && !IsExcludedFromFPI(param->mId))
            WriteStatements(stream, *param);
    }
    WriteFPITrailer(stream, GetFpiExportMode());
    // Closing flushes what is still buffered, so a write that fails only then is seen by the test
    // below.
    stream.close();
    return !stream.fail();
}

bool VFlexRayParameterFileFPI::IsExcludedFromFPI(ParamId id) const
{
    // Tested ahead of the limits, so these two are written in every mode.
    if (id == ParamId::cdCASRxLowMin || id == ParamId::cClockDeviationMax)
        return false;
    if (std::find(std::begin(kNeverExported), std::end(kNeverExported), id) != std::end(kNeverExported))
        return true;
    // The wider limit wins when both bits are set, and 599 is then the last id written. With the
    // other bit alone it is 399, with neither 199.
    if ((GetFpiExportMode() & FpiIncludeUpTo599) != 0)
        return id > ParamId{599};
    return id > ((GetFpiExportMode() & FpiIncludeUpTo399) != 0 ? ParamId{399} : ParamId{199});
}
