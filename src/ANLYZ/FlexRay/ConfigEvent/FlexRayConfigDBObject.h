#pragma once

#include "QzFrameworks/ConfigEvents/VConfigBusObject.h"
#include "QzFrameworks/ConfigEvents/VNotifiableObject.h"
#include "QzGUIFrameworks/Setup/SetupEvents.h"

namespace VERudIva
{
class IDBNode;
}

/// What the database bindings of frame and PDU events share: the bound object with its names, the channel, the
/// following of the simulation setup's bus, and the consistency dialogs.
class VFlexRayConfigDBObject : public IConfigDatabaseObject,
                               public VNotifiableObject,
                               protected VLorvoChangedSinkHelper<LorvoChangeId::kDatabaseObjects>,
                               private ICMPropertiesEvents,
                               private ISSBusEvents,
                               private ISSConfigurationEvents
{
public:
    ~VFlexRayConfigDBObject() override;

    const std::string& GetName() const override { return mName; }
    const VERudIva::IFrameOrPDU* GetDbObject() const override { return mObject; }
    const VERudIva::IDBNetwork* GetDbNetwork() const override { return mNetwork; }
    const std::string& GetNetworkName() const override { return mNetworkName; }
    const std::string& GetDatabaseName() const override { return mDatabaseName; }
    VAppChannel GetAppChannel() const override { return mChannel; }
    const std::string& GetNodeName() const { return mNodeName; }

    /// "Network::Database::Name", without the parts that are unknown or not needed.
    std::string GetQualifiedName() const;

    void NotifyDBChange() final;

protected:
    VFlexRayConfigDBObject() = default;
    VFlexRayConfigDBObject(const VFlexRayConfigDBObject& other);

    /// The name under which the bound object is shown.
    virtual std::string GetDisplayText() const = 0;
    /// Looks the object up in the changed databases.
    virtual bool ResolveAgain() = 0;
    /// The changed databases lack the object.
    virtual void OnObjectLost() = 0;

    /// Binds the object with the node of that name or, without a name, with its first sender.
    void Bind(const VERudIva::IFrameOrPDU& object, const std::string& nodeName = {});
    void DropPointers();

    void SetChannelFromNames(const std::string& dbNetworkName, const std::string& networkName);
    void RegisterWithSetup();
    /// Takes the names of what is bound; the others stay.
    void RefreshNames();
    /// Whether the name has changed.
    bool UpdateNetworkName();

    void ShowNotFoundDialog(const std::string& oldName, const std::string& newText) const;

    const VERudIva::IDBNetwork* mNetwork = nullptr;
    const VERudIva::IFrameOrPDU* mObject = nullptr;
    const VERudIva::IDBNode* mNode = nullptr;
    VAppChannel mChannel;
    std::string mName;
    std::string mNodeName;
    std::string mDatabaseName;

private:
    void OnLorvoClosing() override { DropPointers(); }
    HRESULT OnChange() override;
    HRESULT OnAttachChannel(const VAppChannel&) override { return FollowChannelOfBus(); }
    HRESULT OnDetachChannel(const VAppChannel&) override { return FollowChannelOfBus(); }
    HRESULT OnSetupOpened() override;
    HRESULT OnSetupClosing() override;
    HRESULT OnRemoveBus(ISSBus* bus) override;

    /// Finds the object again and tells which of its names have changed, without taking them.
    VReason CheckDatabase();
    void UnregisterFromSetup();
    void AttachToBus();
    void DetachFromBus();
    HRESULT FollowChannelOfBus();
    void ShowDialog(VReason reason, const std::string& oldName, const std::string& newText) const;

    std::string mNetworkName;
    ISSBus* mBus = nullptr;
    VLorvoRegistratorHelper mSinkRegistration{this, kChangeId};
};
