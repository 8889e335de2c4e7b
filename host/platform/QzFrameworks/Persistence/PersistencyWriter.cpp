#include "QzFrameworks/Persistence/PersistencyWriter.h"

#include "QzFrameworks/Persistence/Persistency.h"
#include "QzFrameworks/Persistence/TextFormat.h"

using namespace PersistencyText;

namespace
{
constexpr int kTextFormVersion = 1;

VBool WriteBody(const VPersistentBase& object, TFileVersion fileVersion)
{
    static constexpr struct
    {
        TFileVersion mFirstVersion;
        VBool (VPersistentBase::*mWrite)() const;
    } kWriters[] = {
        {CreateVersion(7, 3), &VPersistentBase::WriteObject},   {CreateVersion(7, 2), &VPersistentBase::WriteObject72},
        {CreateVersion(7, 1), &VPersistentBase::WriteObject71}, {CreateVersion(7, 0), &VPersistentBase::WriteObject70},
        {CreateVersion(6, 1), &VPersistentBase::WriteObject61}, {CreateVersion(6, 0), &VPersistentBase::WriteObject60},
        {CreateVersion(5, 2), &VPersistentBase::WriteObject52}, {CreateVersion(5, 1), &VPersistentBase::WriteObject51},
    };
    for (const auto& writer : kWriters)
    {
        if (fileVersion >= writer.mFirstVersion)
            return (object.*writer.mWrite)();
    }
    return object.WriteObject50();
}
} // namespace

VPersistencyWriter* VPersistencyWriter::Current()
{
    return dynamic_cast<VPersistencyWriter*>(VPersistencyStream::Current());
}

bool VPersistencyWriter::WriteFileHeader()
{
    return Append(std::string(kFileHeaderPrefix) + std::to_string(mFileVersion >> 24) + '.' +
                  std::to_string(mFileVersion >> 16 & 0xFF) + '.' + std::to_string(mFileVersion & 0xFFFF));
}

bool VPersistencyWriter::WriteData(std::string_view line)
{
    return Append(EncodeData(line));
}

bool VPersistencyWriter::WriteInterfaceSectionEnd()
{
    return Append(gEndOfInterfaceSectionMark);
}

bool VPersistencyWriter::WriteNullObject()
{
    return Append(kNullLine);
}

bool VPersistencyWriter::WriteHeader(std::string_view parsableName, int version)
{
    mOpenObjects.emplace_back(parsableName);
    return Append(std::string(parsableName).append(kHeaderSuffix)) && Append(std::to_string(version));
}

bool VPersistencyWriter::WriteFooter()
{
    if (mOpenObjects.empty())
        return false;
    const std::string footer = std::string(kFooterPrefix) + mOpenObjects.back();
    mOpenObjects.pop_back();
    return Append(footer);
}

bool VPersistencyWriter::WriteObject(const VPersistentBase& object)
{
    const bool textForm = mFileVersion < kFirstArchiveFileVersion;
    const size_t start = mText.size();
    if (!WriteHeader(object.GetObjectHeader(), textForm ? kTextFormVersion : object.GetSerializationVersion()))
        return false;

    const size_t bodyStart = mText.size();
    if (!WriteBody(object, mFileVersion))
        return false;
    if (!textForm || mText.size() != bodyStart)
        return WriteFooter();

    mOpenObjects.pop_back();
    mText.resize(start);
    return true;
}

bool VPersistencyWriter::Append(std::string_view line)
{
    if (mLinesLeft == 0)
        return false;
    --mLinesLeft;
    mText.append(line) += '\n';
    return true;
}
