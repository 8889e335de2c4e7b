/*
 * Exports the registers of a model as a CHI script, one statement per register between a header
 * and a trailer. ExportCHI asks for the file and WriteCHI fills it, with the registers sorted by
 * address for the time of writing. The statement text depends on the command stored with each
 * register.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayController.h"
#include "ANLYZ/FlexRay/ScriptFiles/ExtendedFileDialog.h"
#include "ANLYZ/FlexRay/ScriptFiles/ScriptText.h"
#include "QzUtils/Format.h"

namespace
{

struct TStatementLayout
{
    uint32_t mValueMask;
    int mValueDigits;
    int mAddressDigits;
    int mNameWidth;
};

TStatementLayout LayoutOf(const std::string& command)
{
    if (command == "WRITE32")
        return {0xFFFFFFFF, 8, 4, 6};
    if (command == "SETPARAM")
        return {0xFFFFFFFF, 8, 4, 33};
    return {0xFFFF, 4, 3, 7};
}

// The value comes first and the address second, the order ReadCHILines relies on. The mask affects
// only the hexadecimal argument: a 16-bit register holding -1 is written as 0xFFFF, while its
// comment shows -1.
std::string StatementOf(const VControllerParam& param)
{
    const TStatementLayout layout = LayoutOf(param.mCommand);
    return Sprintf("%s(0x%0*X, 0x%0*X); /* %-*s = %d %s (%s) */\n", param.mCommand, layout.mValueDigits,
                   static_cast<uint32_t>(param.mValue) & layout.mValueMask, layout.mAddressDigits,
                   static_cast<uint32_t>(param.mAddress), layout.mNameWidth, param.mName, param.mValue, param.mUnit,
                   param.mDescription);
}

} // namespace

std::string VFlexRayController::GetExportImportFileExtension() const
{
    return "CHI";
}

bool VFlexRayController::ExportCHI()
{
    const auto path = AskForExportFile(GetExportImportFileExtension());
    return path && WriteCHI(*path);
}

bool VFlexRayController::WriteCHI(const NPathUtils::VPath& path)
{
    // An empty path counts as success with nothing written, whereas ExportCHI returns false when
    // it gets no path.
    if (path.IsEmpty())
        return true;

    norvex_streams::vbasic_ofstream stream(path);
    WriteCHIHeader(stream, path.GetFileName());
    WriteScriptText(stream, "/* --- General Control --- */\n\n");
    SortRegistersByAddr();
    for (const VControllerParam& param : mRegisters)
    {
        if (ShouldRegisterBeIgnoredFromCHIWrite(param.mName) == 0)
            WriteScriptText(stream, StatementOf(param));
    }
    // Puts the registers back into their usual order; an early return added above this line would
    // leave the model sorted by address.
    SortRegisters();
    WriteCHITrailer(stream);
    // Closing before the test lets an error in writing the last buffered text count too.
    stream.close();
    return !stream.fail();
}

void VFlexRayController::WriteCHIHeader(norvex_streams::vbasic_ofstream& stream,
                                        const NPathUtils::VPath& fileName) const
{
    WriteScriptComment(stream, GetExportImportFileExtension(), fileName.GetFileName());
    // The lowest version that ReadCHILines accepts for this controller.
    WriteScriptVersion(stream, GetExportImportFileExtension(), GetCHICheckValueMin());
}

void VFlexRayController::WriteCHITrailer(norvex_streams::vbasic_ofstream& stream) const
{
    WriteScriptText(stream, "\n/* --- EOF --- */\n\n");
}
