/*
 * Writes and passes over the data of the unsupported interfaces, which is three texts and four
 * hardware types, some followed by registers. The table kObsoleteTypes drives both directions,
 * whether the data stands in the section or in a side file. Side files are read whole into memory,
 * and while a VSideFileReading lives, their contents are kept in it for the next section that
 * names them. Trouble with opening or writing a side file does not make the section fail.
 */
#include "ANLYZ/FlexRay/ChipConfig/OldHardwareBlocks.h"

#include "ANLYZ/FlexRay/Controller/FlexRayController.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "QzFrameworks/Persistence/SideFile.h"
#include "QzUtils/Assert.h"
#include "QzUtils/Files.h"
#include "QzUtils/Output.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <locale>
#include <optional>
#include <sstream>

using namespace VNsFlexRay;

namespace
{
/// By hardware type.
constexpr const char* kTagAssertions[kHwTypeCount] = {
    "tmp == VNsFlexRay::kFlexRay_HW_xModule_OBSOLETE",       "tmp == VNsFlexRay::kFlexRay_HW_FlexCard_OBSOLETE",
    "tmp == VNsFlexRay::kFlexRay_HW_Analyzer_OBSOLETE",      "tmp == VNsFlexRay::kFlexRay_HW_FlexCardCY_OBSOLETE",
    "tmp == VNsFlexRay::kFlexRay_HW_FlexCardBosch_OBSOLETE", "tmp == VNsFlexRay::kFlexRay_HW_Qv",
};

/// The texts that stand before the types.
constexpr int kTextCount = 3;

// mbHasRegisters tells whether a block of registers follows the type's line.
struct TObsoleteType
{
    VFrHwType mType;
    bool mbHasRegisters;
};

// The order is that of the file, not that of the type numbers, and readers and writers both depend
// on it.
constexpr TObsoleteType kObsoleteTypes[] = {
    {kFlexRay_HW_xModule_OBSOLETE, true},
    {kFlexRay_HW_Analyzer_OBSOLETE, true},
    {kFlexRay_HW_FlexCardCY_OBSOLETE, true},
    {kFlexRay_HW_FlexCard_OBSOLETE, false},
};

// The caller supplies how registers are written, because the section and the side file format them
// differently. The callback runs three times, after each type that has registers.
template <class TRegisterWriter>
void WriteTypes(VSectionText& text, int32_t analyzerWord, TRegisterWriter writeRegisters)
{
    for (int index = 0; index < kTextCount; ++index)
        text.PaddedLine(VSectionText::CountedText(""));
    for (const auto& [type, hasRegisters] : kObsoleteTypes)
    {
        if (type == kFlexRay_HW_Analyzer_OBSOLETE)
            text.PaddedLine(type, "0 0 0 0 0 0 0", analyzerWord);
        else
            text.PaddedLine(type, "0 0 0 0");
        if (hasRegisters)
            writeRegisters();
    }
}

/// Side files lie beside their configuration. A stored name that leads elsewhere names no file.
NPathUtils::VPath SideFilePath(const std::string& name)
{
    // Both separators count, whatever the platform, and a rejected name becomes an empty path.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos)
        return {};
    return VBasedFileManager::GetInstance().GetActBase() / name;
}

/// A side file holds three short texts and the registers of three chips, some 30 lines each: a few kilobytes, and
/// the limit leaves room for long texts.
constexpr size_t kMaxSideFileBytes = size_t{1} << 20;

// The living VSideFileReading, or null when contents are not being kept. It is not owned and has
// no lock.
OldHardwareBlocks::VSideFileReading* sReading = nullptr;

std::optional<std::string> ReadSideFile(const NPathUtils::VPath& file)
{
    if (sReading)
    {
        // A failed attempt is found here too, as an empty optional, so the same file is neither
        // tried nor warned about again.
        if (const auto read = sReading->mContents.find(file.GetString()); read != sReading->mContents.end())
            return read->second;
    }
    std::optional<std::string> content = ReadWholeFile(file, kMaxSideFileBytes);
    // errno still belongs to ReadWholeFile here; a call placed in between could change it.
    if (!content && errno == EFBIG)
        WriteFileWarning(file.GetString(), "a side file holds at most " + std::to_string(kMaxSideFileBytes >> 20) +
                                               " MiB; it is read past");
    if (sReading)
        sReading->mContents.emplace(file.GetString(), content);
    return content;
}

/// Nothing when there is no such file, or when it is larger than any side file, which is then read past as well.
std::optional<std::istringstream> OpenSideFile(const std::string& name)
{
    std::optional<std::string> content = ReadSideFile(SideFilePath(name));
    if (!content)
        return std::nullopt;
    std::istringstream stream(std::move(*content));
    // Keeps the global locale, with its digit grouping for example, from affecting how numbers are
    // read.
    stream.imbue(std::locale::classic());
    return stream;
}

// Yields 0 if no number can be read. The stream then stays in its failed state, so later calls
// yield 0 as well.
int32_t ReadNumber(std::istream& file)
{
    int32_t number = 0;
    file >> number;
    return number;
}
} // namespace

namespace OldHardwareBlocks
{

void CheckTag(int32_t tag, VFrHwType expected)
{
    // The expected type picks the text and must be below kHwTypeCount; the tag from the file is
    // merely compared.
    QZ_ASSERT(tag == expected, kTagAssertions[expected]);
}

void WriteObsoleteTypes(VSectionText& text, const VFlexRayController& model, int32_t analyzerWord)
{
    // Each type with registers gets the same model's registers.
    WriteTypes(text, analyzerWord, [&] { text.Line(model); });
}

void SkipObsoleteTypes(VFlexRayController& model, VChipMultibusConfig* reader)
{
    VSectionLine::SkipLines(kTextCount);
    for (const auto& [type, hasRegisters] : kObsoleteTypes)
    {
        // Looks at the type alone; the rest of the fetched line, such as the analyzer word, is
        // dropped.
        CheckTag(VSectionLine::Fetch().Number(), type);
        if (hasRegisters)
            model.SkipObject(reader);
    }
}

std::string WriteSideFile(const VFlexRayController& model)
{
    VSectionText text;
    WriteTypes(text, 0,
               [&]
               {
                   model.WriteObject51(text.Stream());
                   // Ends the registers with a line break, which the stream output above is not
                   // relied on to supply.
                   text.Line("");
               });

    // A configuration opens without its side file, so saving goes on.
    const NPathUtils::VPath file = SideFileOf(GetGlobalParametersData().mConfigurationFile.GetAbsoluteName());
    if (!ReplaceFile(file, text.GetText()))
    {
        // Taken before the message is put together, as that could change errno.
        const char* reason = std::strerror(errno);
        WriteOutput(Severity::kWarning, file.GetString() + ": cannot be written: " + reason);
    }
    // The name is returned even after a failed write, so the section has the same form either way.
    return file.GetFileName();
}

void SkipSideFile(const std::string& name, VFlexRayController& model)
{
    std::optional<std::istringstream> sideFile = OpenSideFile(name);
    if (!sideFile)
        return;
    std::istream& file = *sideFile;

    for (int index = 0; index < kTextCount; ++index)
    {
        // A text is its length, white space and that many characters: for "5 ab cd" the 5 is read
        // and "ab cd" ignored. A length of 0 has no text to pass.
        if (const int32_t length = ReadNumber(file); length > 0)
            (file >> std::ws).ignore(length);
    }
    for (const auto& [type, hasRegisters] : kObsoleteTypes)
    {
        // Takes just the number, so SkipObject continues on the same line, whereas in a section
        // the whole line has already been fetched.
        CheckTag(ReadNumber(file), type);
        if (hasRegisters)
            model.SkipObject(file);
    }
}

std::optional<VFrHwType> ReadHwTypeFile(const std::string& name, VFlexRayController& model)
{
    std::optional<std::istringstream> sideFile = OpenSideFile(name);
    if (!sideFile)
        return std::nullopt;
    std::istream& file = *sideFile;
    const auto type = static_cast<VFrHwType>(ReadNumber(file));
    model.SkipObject(file);
    return type;
}

VSideFileReading::VSideFileReading()
{
    sReading = this;
}

VSideFileReading::~VSideFileReading()
{
    // Clears the pointer instead of restoring an earlier one, which is why two of these must not
    // overlap.
    sReading = nullptr;
}

} // namespace OldHardwareBlocks
