#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventProxy.h"

#include "QzFrameworks/ConfigEvents/VConfigEvent.h"
#include "QzFrameworks/Persistence/Persistency.h"

#include <sstream>

using enum VConfigEventMetaType;

namespace KviNet
{

std::string VConfigEventHelper::ToString() const
{
    if (VPersistency::HasForwardCompatibility())
        return ToArchiveString();
    std::ostringstream text;
    mConfigEvent->WriteObject71(text);
    return text.str();
}

std::string VConfigEventHelper::ToArchiveString() const
{
    std::ostringstream text;
    mConfigEvent->WriteToStream(text);
    return text.str();
}

std::unique_ptr<VConfigEvent> VConfigEventHelper::ReadString(const std::string& text)
{
    if (VPersistency::HasForwardCompatibility())
        return ReadArchiveString(text);
    std::istringstream stream(text);
    return VConfigEvent::CreateObject(stream, nullptr, false);
}

std::unique_ptr<VConfigEvent> VConfigEventHelper::ReadArchiveString(const std::string& text)
{
    TPersistentPtr object = VPersistency::ReadFromString(text);
    return TakeAs<VConfigEvent>(object);
}

int32_t VConfigEventHelper::GetBusType() const
{
    return mConfigEvent->Get(sBusType).AsLong();
}

std::string VConfigEventHelper::GetDatabaseName() const
{
    return mConfigEvent->Get(sDatabaseName).AsText();
}

uint32_t VConfigEventHelper::GetId() const
{
    return mConfigEvent->Get(sId).AsLong();
}

bool VConfigEventHelper::EventHasNameAndBusType() const
{
    return mConfigEvent->HasMetaType(sBusType) && mConfigEvent->HasMetaType(sName);
}

} // namespace KviNet
