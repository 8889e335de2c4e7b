/*
 * Moves the content of the one buffer manager into and out of a configuration. The object holds no
 * buffers itself: constructing it for reading already fills the manager, from text lines below
 * version 2 and from the archive from version 2 on.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferStreamer.h"

#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"
#include "QzFrameworks/Persistence/Archive.h"

#include <sstream>

namespace
{
constexpr int kFirstArchiveVersion = 2;

const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VFlexRaySendBufferStreamer>();
} // namespace

VFlexRaySendBufferStreamer::VFlexRaySendBufferStreamer()
{
    QzAssertInitializedFlexRayDll();
}

VFlexRaySendBufferStreamer::VFlexRaySendBufferStreamer(VPersistency::VPersistentConstructor, int version)
{
    InitForDeserialization();
    if (version < kFirstArchiveVersion)
        OldReadObject();
    else
        VReadArchive().Embedded(VFlexRaySendBufferManager::GetInstance());
}

VBool VFlexRaySendBufferStreamer::WriteObject() const
{
    return VPersistency::WriteEntry(VFlexRaySendBufferManager::GetInstance());
}

VBool VFlexRaySendBufferStreamer::WriteObject71() const
{
    // The text is built in memory first, because `SaveCfgData` writes to a stream while the
    // persistency takes finished lines.
    std::ostringstream text;
    VFlexRaySendBufferManager::GetInstance().SaveCfgData(text);
    return VPersistency::WriteLines(text.str());
}

bool VFlexRaySendBufferStreamer::OldReadObject()
{
    std::istringstream text(VPersistency::ReadRemainingLines());
    VFlexRaySendBufferManager::GetInstance().LoadCfgData(text);
    return true;
}
