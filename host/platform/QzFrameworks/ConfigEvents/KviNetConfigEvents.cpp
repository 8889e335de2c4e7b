#include "QzFrameworks/ConfigEvents/KviNetConfigEvents.h"

#include "QzFrameworks/ConfigEvents/VConfigEvent.h"
#include "QzFrameworks/Persistence/Persistency.h"

#include <sstream>

namespace KviNet
{
namespace
{

class VGenericConfigEventProxy final : public IConfigEvent
{
public:
    explicit VGenericConfigEventProxy(std::unique_ptr<VConfigEvent> event) : mEvent(std::move(event)) {}

    void Release() override { delete this; }
    bool IsDatabaseObject() const override { return false; }
    bool HasNameAndBusType() const override { return true; }
    int32_t GetBusType() const override { return mEvent->GetBusType(); }
    std::string GetName() const override { return mEvent->GetName(); }
    std::string GetDatabaseName() const override { return mEvent->Get(VConfigEventMetaType::sDatabaseName).AsText(); }
    uint32_t GetId() const override { return mEvent->Get(VConfigEventMetaType::sId).AsLong(); }
    boost::shared_ptr<VConfigEvent> GetConfigEvent() const override { return mEvent; }

    std::string ToString() const override
    {
        std::ostringstream text;
        mEvent->WriteToStream(text);
        return text.str();
    }

private:
    boost::shared_ptr<VConfigEvent> mEvent;
};

} // namespace

IConfigEvent* MeasurementSetupCallbacks::CreateConfigEvent(std::unique_ptr<VConfigEvent> event)
{
    return event ? new VGenericConfigEventProxy(std::move(event)) : nullptr;
}

IConfigEvent* MeasurementSetupCallbacks::CreateConfigEvent(const std::string& text)
{
    TPersistentPtr object = VPersistency::ReadFromString(text);
    return CreateConfigEvent(TakeAs<VConfigEvent>(object));
}

} // namespace KviNet
