#pragma once

#include "QzFrameworks/ConfigEvents/KviNetConfigEvents.h"

namespace KviNet
{

/// The part of a proxy that the host sees as IConfigEvent. By default the event denotes no database object.
class VConfigEventHelper : public IConfigEvent
{
public:
    /// The archive form or, while an older file version is in use, the newest text record.
    std::string ToString() const override;
    bool IsDatabaseObject() const override { return false; }
    bool HasNameAndBusType() const override { return false; }
    int32_t GetBusType() const override;
    std::string GetName() const override { return {}; }
    std::string GetDatabaseName() const override;
    uint32_t GetId() const override;
    boost::shared_ptr<VConfigEvent> GetConfigEvent() const override { return mConfigEvent; }

    /// The event of a text from ToString(), or null.
    static std::unique_ptr<VConfigEvent> ReadString(const std::string& text);
    static std::unique_ptr<VConfigEvent> ReadArchiveString(const std::string& text);

protected:
    explicit VConfigEventHelper(boost::shared_ptr<VConfigEvent> event) : mConfigEvent(std::move(event)) {}

    std::string ToArchiveString() const;
    bool EventHasNameAndBusType() const;

private:
    boost::shared_ptr<VConfigEvent> mConfigEvent;
};

/// Serves one of the host's interfaces from an event whose ownership it shares.
template <class Interface, class Event>
class VConfigEventProxy : public Interface, public VConfigEventHelper
{
public:
    using TEvent = Event;

    explicit VConfigEventProxy(const boost::shared_ptr<Event>& event) : VConfigEventHelper(event), mEvent(event) {}

    void Release() override { delete this; }
    std::string ToString() const override { return VConfigEventHelper::ToString(); }
    uint16_t GetChannel() const override { return mEvent->GetChannel(); }
    bool SetChannel(uint16_t channel) override { return mEvent->SetChannel(channel); }

protected:
    const boost::shared_ptr<Event> mEvent;
};

} // namespace KviNet
