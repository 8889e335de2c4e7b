/*
 * Frames the base class's part of an object and turns stream results into errors. Writing stops
 * with an exception at the first refused entry, whereas reading reports the failure and continues.
 */
#include "QzFrameworks/Persistence/Archive.h"

void VWriteArchive::Check(VBool written)
{
    if (!written)
        throw SerializationException();
}

void VWriteArchive::BeginBaseBlock(const std::type_info& base, int version)
{
    // Older files get no header; there only the mark from EndBaseBlock() separates the base part
    // from the rest.
    if (VPersistency::HasForwardCompatibility())
        Check(VPersistency::WriteObjectHeader(VPersistency::MakeParsableTypename(get_type_info_name(base)), version));
}

void VWriteArchive::EndBaseBlock()
{
    Check(VPersistency::HasForwardCompatibility() ? VPersistency::WriteObjectFooter()
                                                  : VPersistency::WriteLine(gEndOfInterfaceSectionMark));
}

int VReadArchive::BeginBaseBlock(int currentVersion)
{
    int version = kNoVersion;
    // If the file is older or the header is missing, the base class is handed kNoVersion.
    if (VPersistency::HasForwardCompatibility() && BeginEmbedded(version))
        VPersistency::CheckForNewSP(version, currentVersion);
    return version;
}

void VReadArchive::EndBaseBlock()
{
    if (!VPersistency::Access::ReadBaseData())
        PersistencyAssertFail("ret");
}

bool VReadArchive::Check(VBool read)
{
    if (!read)
        PersistencyAssertFail("ret == kTrue");
    return read;
}

bool VReadArchive::BeginEmbedded(int& version)
{
    if (!VPersistency::ReadObjectHeader())
    {
        PersistencyAssertFail("objectExists");
        return false;
    }
    // The block has been entered even if its version is unreadable, so the result stays true and
    // the caller leaves the block again.
    if (!VPersistency::ReadEntry(version))
        PersistencyAssertFail("ret");
    return true;
}
