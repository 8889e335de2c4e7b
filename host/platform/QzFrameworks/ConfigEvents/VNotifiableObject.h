#pragma once

#include "QzFrameworks/Database/LorvoEvents.h"

#include <string>

class VNOClient;

/// Something that denotes a database object and finds it again after the databases have changed. It is updated
/// after every other change sink, when the caches answer again.
class VNotifiableObject
{
public:
    /// What has changed, as a set of the flags below.
    using VReason = uint32_t;
    static constexpr VReason kNothingChanged = 0;
    static constexpr VReason kIdChanged = 1;
    static constexpr VReason kNameChanged = 2;
    static constexpr VReason kDatabaseChanged = 4;
    static constexpr VReason kChannelChanged = 8;
    static constexpr VReason kNetworkNameChanged = 16;
    static constexpr VReason kNotFound = 128;

    VNotifiableObject() = default;
    /// A copy has no client.
    VNotifiableObject(const VNotifiableObject&) {}
    VNotifiableObject& operator=(const VNotifiableObject&) = delete;
    virtual ~VNotifiableObject() = default;

    virtual void NotifyDBChange() = 0;
    void NotifyDBNameChange() { NotifyClient(kDatabaseChanged); }

    VNOClient* GetClient() const { return mClient; }
    void SetClient(VNOClient* client) { mClient = client; }

protected:
    void NotifyClient(VReason reason);

private:
    class VSink final : public VLorvoChangedEvent
    {
    public:
        explicit VSink(VNotifiableObject& object) : mObject(object) {}

        void OnLorvoChanged() override { mObject.NotifyDBChange(); }
        void OnLorvoNameChanged() override { mObject.NotifyDBNameChange(); }

    private:
        VNotifiableObject& mObject;
    };

    VNOClient* mClient = nullptr;
    VSink mSink{*this};
    VLorvoRegistratorHelper mSinkRegistration{&mSink, LorvoChangeId::kNotifiableObjects};
};

class VNOClient
{
public:
    /// How a dialog names the user of the notifiable object.
    virtual std::string GetClientName() const = 0;
    virtual void OnNOChanged(VNotifiableObject& object, VNotifiableObject::VReason reason) = 0;

protected:
    ~VNOClient() = default;
};

inline void VNotifiableObject::NotifyClient(VReason reason)
{
    if (mClient)
        mClient->OnNOChanged(*this, reason);
}
