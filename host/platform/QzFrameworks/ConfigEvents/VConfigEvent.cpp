#include "QzFrameworks/ConfigEvents/VConfigEvent.h"

#include "QzFrameworks/ConfigEvents/IConfigEventFactory.h"
#include "QzFrameworks/ConfigEvents/TextRecord.h"
#include "QzFrameworks/ConfigEvents/VConfigMessage.h"
#include "QzFrameworks/ConfigEvents/VConfigMessageRange.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "QzUtils/Format.h"

void VConfigEventObservable::NotifyObservers() const
{
    mObservers.ForEach([](IConfigEventObserver& observer) { observer.OnConfigEventChanged(); });
}

void VConfigEventObservable::NotifyObserversOfDBUpdate() const
{
    mObservers.ForEach([](IConfigEventObserver& observer) { observer.OnConfigEventDBUpdate(); });
}

std::unique_ptr<VConfigEvent> VConfigEvent::CreateObject(std::istream& stream, VConfEventOwnerInterface* owner,
                                                         bool quiet)
{
    const std::string tag = TextRecord::ReadToken(stream);
    if (tag == sConfMsg)
        return TextRecord::ReadNew(std::make_unique<VConfigMessage>(), stream, owner);
    if (tag == sConfMsgRange)
        return TextRecord::ReadNew(std::make_unique<VConfigMessageRange>(), stream, owner);

    QzModules::IFlexRayCallbacks* flexRay = QzModules::GetFlexRayCallbacks();
    return flexRay ? flexRay->GetConfigEventFactory().CreateObject(tag, stream, owner, quiet) : nullptr;
}

std::unique_ptr<VGeneralEvent> VConfigEvent::CreateVGeneralEvent() const
{
    return nullptr;
}

void VConfigEvent::NotifyDbChangeToValueAdapters(bool objectExists) const
{
    mValueAdapters.ForEach([=](IConfigEventValueAdapter& adapter) { adapter.OnDbChange(objectExists); });
}

std::string VConfigEvent::FormatId(uint32_t id)
{
    return Sprintf(gIsHex ? "%x" : "%u", id);
}

std::string VConfigEvent::FormatIds(const std::vector<int32_t>& ids)
{
    std::string text;
    for (const int32_t id : ids)
        text += (text.empty() ? "" : ", ") + FormatId(id);
    return text;
}

void VConfigEvent::AnnounceDbChange(uint32_t reason) const
{
    if (reason != VNotifiableObject::kNothingChanged)
        NotifyObservers();
    NotifyObserversOfDBUpdate();
    NotifyDbChangeToValueAdapters(reason != VNotifiableObject::kNotFound);
}
