/*
 * Writes a controller model as a text block and reads it back, either from a stream or from the
 * lines that VPersistency supplies. A block is a header with the defaults flag and the record
 * count, one record per register, and an end marker. Both readers take the same path: find the
 * header, BeginBlock, ApplyRecord for each counted record, skip to the marker, and last
 * RefreshDefaults.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayController.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "QzUtils/Assert.h"

#include <optional>
#include <sstream>

namespace
{

constexpr char kBlockEnd[] = "VFrContrEnd";

// The length test passes over blank or short lines, such as the rest of a line that an earlier
// read left behind. The tag VFrContr alone has 8 characters, and a trailing carriage return is not
// counted.
std::optional<std::string> FindHeaderLine(std::istream& file)
{
    constexpr int kLinesSearched = 3;
    constexpr size_t kMinHeaderLength = 8;

    std::string line;
    for (int count = 0; count < kLinesSearched && std::getline(file, line); ++count)
    {
        if (line.size() - line.ends_with('\r') >= kMinHeaderLength)
            return line;
    }
    return std::nullopt;
}

bool SkipToBlockEnd(std::istream& file)
{
    for (std::string token; file >> token;)
    {
        if (token == kBlockEnd)
            return true;
    }
    return false;
}

std::optional<std::string> NextConfigurationLine()
{
    if (!VPersistency::ReadLine())
        return std::nullopt;
    VPersistency::AssertNotBinary();
    return VPersistency::GetBuffer();
}

bool SkipToBlockEndInConfiguration()
{
    while (const auto line = NextConfigurationLine())
    {
        std::string token;
        if (std::istringstream(*line) >> token && token == kBlockEnd)
            return true;
    }
    return false;
}

} // namespace

// With 12 registers and default settings, operator<< gives the header `VFrContr 1 12 1` and
// WriteObject51 gives `VFrContr 1 12`. BeginBlock reads only the first three fields, so it accepts
// both.
void VFlexRayController::WriteBlock(std::ostream& stream, const char* headerEnd) const
{
    stream << "VFrContr " << (mbUseDefaultSettings ? 1 : 0) << ' ' << mRegisters.size() << headerEnd << '\n';
    for (const VControllerParam& param : mRegisters)
        stream << param << '\n';
    stream << kBlockEnd;
}

std::ostream& operator<<(std::ostream& stream, const VFlexRayController& model)
{
    model.WriteBlock(stream, " 1");
    return stream;
}

void VFlexRayController::WriteObject51(std::ostream& stream) const
{
    WriteBlock(stream, "");
}

/// Returns the number of records that follow.
int32_t VFlexRayController::BeginBlock(const std::string& header)
{
    std::string tag;
    int32_t useDefaults = 0;
    int32_t count = 0;
    std::istringstream(header) >> tag >> useDefaults >> count;
    mbUseDefaultSettings = useDefaults == 1;
    // Has to come before the records, because ApplyRecord looks registers up by address.
    InitRegisters();
    return count;
}

void VFlexRayController::ApplyRecord(const VControllerParam& record)
{
    if (record.mReadFlag != 1)
        return;
    SetRegisterByAddress(record.mAddress, record.mValue);
    SetDefaultRegisterByAddress(record.mAddress, kRegisterNotSet);
}

// On false, the records applied so far stay in the model and RefreshDefaults has not run.
bool VFlexRayController::SetObject(std::istream& file)
{
    const auto header = FindHeaderLine(file);
    if (!header)
        return false;
    for (int32_t count = BeginBlock(*header); count > 0; --count)
    {
        VControllerParam record;
        if (!(file >> record))
            return false;
        ApplyRecord(record);
    }
    // Records beyond the header's count are passed over here, so the stream still ends up behind
    // the marker.
    if (!SkipToBlockEnd(file))
        return false;
    RefreshDefaults();
    return true;
}

// `ptr` is only asserted; the lines come through the static interface of VPersistency.
bool VFlexRayController::SetObject(VChipMultibusConfig* ptr)
{
    QZ_ASSERT(ptr, "ptr");
    const auto header = NextConfigurationLine();
    if (!header)
        return false;
    for (int32_t count = BeginBlock(*header); count > 0; --count)
    {
        const auto line = NextConfigurationLine();
        if (!line)
            return false;
        VControllerParam record;
        std::istringstream(*line) >> record;
        ApplyRecord(record);
    }
    if (!SkipToBlockEndInConfiguration())
        return false;
    RefreshDefaults();
    return true;
}

void VFlexRayController::SkipObject(std::istream& file)
{
    SkipToBlockEnd(file);
}

void VFlexRayController::SkipObject(VChipMultibusConfig*)
{
    SkipToBlockEndInConfiguration();
}
