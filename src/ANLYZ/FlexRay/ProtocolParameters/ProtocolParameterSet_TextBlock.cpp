/*
 * Saves a parameter set as a block of text lines and merges such a block back into a set. The
 * writer puts out one record per parameter with an id up to 299, and SetObject takes the lines in
 * the same order from VPersistency, which holds the read position; its reader argument is only
 * tested for null. Each record is read into a temporary parameter and merged once it is complete,
 * so a failure midway leaves the earlier records merged. WriteParamExt and the Read functions
 * mirror each other and have to change together.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"
#include "QzFrameworks/Persistence/Persistency.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace
{
constexpr char kBlockBegin[] = "VFrProtocolParameter";
constexpr char kBlockEnd[] = "VFrProtocolParameterEnd";
constexpr char kRecordBegin[] = "VFrParamExt";
constexpr char kRecordEnd[] = "VFrParamExtEnd";
// Both versions are lower bounds for the reader. A higher version is read by the lines known here,
// and further lines are skipped up to the end word, so additions belong at the end of a record.
constexpr int32_t kBlockVersion = 1;
constexpr int32_t kRecordVersion = 1;
// The limit holds in both directions: higher ids are not written, and are ignored when a block
// contains them.
constexpr uint32_t kLastPersistedId = 299;
// The order of the values on a record's last data line; writer and reader both loop over this
// array.
constexpr ParamValueSlot kStoredSlots[] = {ParamValueSlot::Database, ParamValueSlot::Manual,
                                           ParamValueSlot::SpecConstant};

bool IsNotPersisted(ParamId id)
{
    return static_cast<uint32_t>(id) > kLastPersistedId;
}

void WriteParamExt(std::ostream& stream, const VProtocolParam& param)
{
    // The name has a line to itself because the reader takes that whole line, blanks included.
    stream << kRecordBegin << ' ' << kRecordVersion << '\n' << param.mName << '\n';
    stream << param.mOrder << ' ' << static_cast<uint32_t>(param.mType) << ' ' << static_cast<int32_t>(param.mGroup)
           << ' ' << param.mColour << '\n';

    // The second number tells the reader how many values follow. The whole array is written, even
    // the places beyond mRangeCount.
    stream << param.mRangeCount << ' ' << param.mRangeValues.size();
    for (const double value : param.mRangeValues)
        stream << ' ' << value;
    stream << '\n';

    // Flags and status words are hexadecimal. The switch back to decimal matters, as integer
    // values follow on the same line and the reader changes base at the same place.
    stream << std::hex << std::showbase << param.mFlags << ' ' << param.Status(kDatabaseSet) << ' '
           << param.Status(kManualSet) << std::dec;
    for (const ParamValueSlot slot : kStoredSlots)
    {
        if (param.IsFloatingPoint())
            stream << ' ' << param.GetDouble(slot);
        else
            stream << ' ' << param.GetULong(slot);
    }
    stream << '\n' << kRecordEnd << '\n';
}

/// The configuration's next line; a stream that has failed when there is none.
std::istringstream NextLine()
{
    std::istringstream line;
    line.imbue(std::locale::classic());
    if (VPersistency::ReadLine())
    {
        VPersistency::AssertNotBinary();
        // The stream holds its own copy of the line, so the next ReadLine does not disturb it.
        line.str(VPersistency::GetBuffer());
    }
    else
    {
        // With this bit set, callers see the end of the input as they see a line that does not
        // parse.
        line.setstate(std::ios::failbit);
    }
    return line;
}

/// Unlike the stream's own operator, this takes back the "inf" and "nan" that a stream writes.
bool ReadDouble(std::istream& line, double& value)
{
    std::string word;
    // Characters after the number in the same word are ignored, and a failure leaves the value as
    // it was.
    return line >> word && std::from_chars(word.data(), word.data() + word.size(), value).ec == std::errc();
}

bool SkipPast(std::string_view closingWord)
{
    for (std::string word; auto line = NextLine(); word.clear())
    {
        // Only the first word of a line counts. A blank line yields no word and is passed over.
        if (line >> word && word == closingWord)
            return true;
    }
    return false;
}

bool ReadDescription(VProtocolParam& param)
{
    auto line = NextLine();
    if (!line)
        return false;
    param.mName = line.str();

    uint32_t type = 0;
    int32_t group = 0;
    if (!(NextLine() >> param.mOrder >> type >> group >> param.mColour))
        return false;
    param.mType = static_cast<EParamTypeTag>(type);
    param.mGroup = static_cast<ParamGroup>(group);
    // The type comes from a number in the text and later decides how ReadValues parses, so a
    // number outside the known types fails the record.
    return param.mType >= EParamTypeTag::kU8 && param.mType <= EParamTypeTag::kBool;
}

bool ReadRange(VProtocolParam& param)
{
    auto line = NextLine();
    if (!line)
        return false;
    // Starting at 0 means that a line without readable counts yields no values, and the record
    // goes on.
    uint32_t valueCount = 0;
    line >> param.mRangeCount >> valueCount;
    param.mRangeCount = std::min(param.mRangeCount, VProtocolParam::kMaxRangeValues);
    for (uint32_t index = 0; index < std::min(valueCount, VProtocolParam::kMaxRangeValues); ++index)
    {
        // A short or damaged list keeps the values read so far and does not fail the record.
        if (!ReadDouble(line, param.mRangeValues[index]))
            break;
    }
    return true;
}

bool ReadValues(VProtocolParam& param)
{
    auto line = NextLine();
    // No check is needed here: once an extraction fails the stream stays failed, and the first
    // value below then returns false.
    line >> std::hex >> param.mFlags >> param.Status(kDatabaseSet) >> param.Status(kManualSet) >> std::dec;
    for (const ParamValueSlot slot : kStoredSlots)
    {
        if (double value = 0; param.IsFloatingPoint() && ReadDouble(line, value))
            param.SetDouble(slot, value);
        else if (uint32_t number = 0; param.IsInteger() && line >> number)
            param.SetULong(slot, number);
        else
            return false;
    }
    return true;
}

/// A record of a version below 1 is passed over, and keeps the id 0 that no parameter has.
bool ReadParamExt(VProtocolParam& param, ParamId id)
{
    std::string word;
    int32_t version = 0;
    if (!(NextLine() >> word >> version))
        return false;
    if (version >= kRecordVersion)
    {
        param.mId = id;
        if (!ReadDescription(param) || !ReadRange(param) || !ReadValues(param))
            return false;
    }
    return SkipPast(kRecordEnd);
}
} // namespace

std::ostream& operator<<(std::ostream& stream, const VFlexRayProtocolParameterSet& parameters)
{
    // A stream of its own keeps the block free of the caller's locale and number format.
    std::ostringstream records;
    records.imbue(std::locale::classic());
    // The count stands before the records in the block, so the records are collected first and
    // counted on the way.
    uint32_t count = 0;
    for (const VProtocolParam& param : parameters.Parameters())
    {
        if (IsNotPersisted(param.mId))
            continue;
        records << static_cast<uint32_t>(param.mId) << '\n';
        WriteParamExt(records, param);
        ++count;
    }
    // The numbers become strings first, since the caller's stream could be set to hexadecimal or
    // to digit grouping.
    return stream << kBlockBegin << ' ' << std::to_string(count) << ' ' << std::to_string(kBlockVersion) << '\n'
                  << records.str() << kBlockEnd << '\n';
}

bool VFlexRayProtocolParameterSet::SetObject(VChipMultibusConfig* reader)
{
    std::string word;
    uint32_t count = 0;
    int32_t version = 0;
    // The opening word is read only to get to the two numbers behind it.
    if (!reader || !(NextLine() >> word >> count >> version))
        return false;

    // A block of a version below 1 has its records skipped, and still succeeds if the end word is
    // found.
    for (uint32_t index = 0; version >= kBlockVersion && index < count; ++index)
    {
        int32_t id = 0;
        VProtocolParam stored;
        if (!(NextLine() >> id) || !ReadParamExt(stored, static_cast<ParamId>(id)))
            return false;
        MergeParameter(stored);
    }
    return SkipPast(kBlockEnd);
}

void VFlexRayProtocolParameterSet::MergeParameter(const VProtocolParam& stored)
{
    VProtocolParam* param = FindParameter(stored.mId);
    // Ids that this set does not have are dropped without an error, so the rest of the block still
    // loads.
    if (param && !IsNotPersisted(stored.mId))
        param->Merge(stored);
}
