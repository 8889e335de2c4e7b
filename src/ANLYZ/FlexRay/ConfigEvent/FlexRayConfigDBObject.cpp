/*
 * Keeps the database object of a configuration event, its names and its channel in step with the
 * databases and the simulation setup. A database change enters at NotifyDBChange, which lets the
 * derived class find the object again, compares old and new names, takes the new ones and tells
 * the client. On the setup side, the binding attaches to the bus that bears its network name and
 * from then on follows that bus when it is renamed or its channels change. mBus is set only while
 * attached.
 */
#include "ANLYZ/FlexRay/ConfigEvent/FlexRayConfigDBObject.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventHelper.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "QzGUIUtils/VConsistentDialog2.h"
#include "QzUtils/Resources.h"
#include "VERudIvaUtils/DbLibUtils.h"

// NOLINTNEXTLINE(bugprone-copy-constructor-init): a copy makes registrations of its own.
VFlexRayConfigDBObject::VFlexRayConfigDBObject(const VFlexRayConfigDBObject& other)
    : VLorvoChangedEvent(), IConfigDatabaseObject(), VNotifiableObject(), VLorvoChangedSinkHelper(),
      ICMPropertiesEvents(), ISSBusEvents(), ISSConfigurationEvents(), mNetwork(other.mNetwork), mObject(other.mObject),
      mNode(other.mNode), mChannel(other.mChannel), mName(other.mName), mNodeName(other.mNodeName),
      mDatabaseName(other.mDatabaseName), mNetworkName(other.mNetworkName)
{
    // mBus is not copied and starts as null, so the copy follows no bus until OnSetupOpened
    // attaches it.
    RegisterWithSetup();
}

VFlexRayConfigDBObject::~VFlexRayConfigDBObject()
{
    // The setup and the bus hold a pointer to this object and would otherwise call it after its
    // end.
    UnregisterFromSetup();
}

std::string VFlexRayConfigDBObject::GetQualifiedName() const
{
    // Without a database name the network is left out too. Otherwise "Net", "Db" and "F" give
    // "Net::Db::F" if the database name needs the network, else "Db::F".
    if (mName.empty() || mDatabaseName.empty())
        return mName;
    const std::string name = mDatabaseName + "::" + mName;
    const bool withNetwork = !mNetworkName.empty() && NetworkNames::IsNetworkNameNeededForDB(mDatabaseName);
    return withNetwork ? mNetworkName + "::" + name : name;
}

void VFlexRayConfigDBObject::Bind(const VERudIva::IFrameOrPDU& object, const std::string& nodeName)
{
    mObject = &object;
    mNetwork = object.GetNetwork();
    // Stays null if the network has no node of that name, so users of mNode have to check it.
    mNode = nodeName.empty() ? GetFirstCollectionEntry(&object) : mNetwork->FindNode(nodeName);
}

// The names are kept, which leaves something to search by once databases are available again.
void VFlexRayConfigDBObject::DropPointers()
{
    mNetwork = nullptr;
    mObject = nullptr;
    mNode = nullptr;
}

void VFlexRayConfigDBObject::SetChannelFromNames(const std::string& dbNetworkName, const std::string& networkName)
{
    VNsFlexRay::ConfigEventHelper::RetrieveAppChannel(dbNetworkName, networkName, mChannel);
}

void VFlexRayConfigDBObject::RefreshNames()
{
    if (mNetwork)
        mDatabaseName = gDBLibManager.GetDBNetworkName(mNetwork);
    if (mObject)
        mName = GetDisplayText();
    if (mNode)
        mNodeName = mNode->GetName();
    UpdateNetworkName();
}

bool VFlexRayConfigDBObject::UpdateNetworkName()
{
    const std::string name = NetworkNames::GetNetworkName(mChannel);
    // An empty answer does not erase the last known name.
    if (name.empty() || name == mNetworkName)
        return false;
    mNetworkName = name;
    return true;
}

VNotifiableObject::VReason VFlexRayConfigDBObject::CheckDatabase()
{
    // kNotFound is returned alone and never combined with other reasons, which lets the caller
    // test it with ==.
    if (!ResolveAgain())
        return kNotFound;
    VReason reason = kNothingChanged;
    // ResolveAgain has already bound the new object while mName still holds the old text; that gap
    // makes the change visible.
    if (GetDisplayText() != mName)
        reason |= kNameChanged;
    if (gDBLibManager.GetDBNetworkName(mNetwork) != mDatabaseName)
        reason |= kDatabaseChanged;
    return reason;
}

void VFlexRayConfigDBObject::NotifyDBChange()
{
    const VReason reason = CheckDatabase();
    if (reason == kNotFound)
    {
        OnObjectLost();
    }
    else if (reason != kNothingChanged)
    {
        // Has to be read before RefreshNames overwrites the parts it is made of.
        const std::string oldName = GetQualifiedName();
        RefreshNames();
        // A change of the database name alone is also shown as a name change, since the qualified
        // name contains both.
        ShowDialog(kNameChanged, oldName, GetQualifiedName());
    }
    // Runs for kNothingChanged too: the pointers may be new although the names are the same.
    NotifyClient(reason);
}

void VFlexRayConfigDBObject::ShowNotFoundDialog(const std::string& oldName, const std::string& newText) const
{
    ShowDialog(kNotFound, oldName, newText);
}

void VFlexRayConfigDBObject::ShowDialog(VReason reason, const std::string& oldName, const std::string& newText) const
{
    // An empty old name means there was nothing the user could miss.
    if (!gCheckIncons || oldName.empty())
        return;
    std::string message =
        VResStrT<char>(reason == kNotFound ? ResourceId::kDbObjectNotFound : ResourceId::kDbNameChanged);
    message += GetClient() ? GetClient()->GetClientName() : VResStrT<char>(ResourceId::kUnknownDbClient);
    VConsistentDialog2(reason, message, oldName, newText).DoModal();
}

void VFlexRayConfigDBObject::RegisterWithSetup()
{
    SSGetConfiguration().Advise(this);
}

void VFlexRayConfigDBObject::UnregisterFromSetup()
{
    DetachFromBus();
    SSGetConfiguration().Unadvise(this);
}

void VFlexRayConfigDBObject::AttachToBus()
{
    // Prevents a second registration if a bus is already attached. The first bus with the name
    // wins; without one, the binding stays detached.
    DetachFromBus();
    for (ISSBus* bus : SSGetBuses())
    {
        if (bus->GetName() == mNetworkName)
        {
            bus->GetPropertyObject().Advise(this);
            bus->Advise(this);
            mBus = bus;
            return;
        }
    }
}

void VFlexRayConfigDBObject::DetachFromBus()
{
    if (!mBus)
        return;
    mBus->GetPropertyObject().Unadvise(this);
    mBus->Unadvise(this);
    // Makes a repeated call harmless, as closing, bus removal and destruction can follow one
    // another.
    mBus = nullptr;
}

HRESULT VFlexRayConfigDBObject::OnChange()
{
    if (!mBus)
        return E_FAIL;
    // The bus is held by pointer and not by name, so a rename does not lose it.
    mNetworkName = mBus->GetName();
    NotifyClient(kNetworkNameChanged);
    return S_OK;
}

HRESULT VFlexRayConfigDBObject::OnSetupOpened()
{
    const std::string name = NetworkNames::GetNetworkName(mChannel);
    if (mBus || name.empty() || name == NetworkNames::GetDefaultNetworkName(mChannel))
        return S_OK;
    if (UpdateNetworkName())
        NotifyClient(kNetworkNameChanged);
    // Searches by mNetworkName, so that has to be brought up to date first.
    AttachToBus();
    return S_OK;
}

HRESULT VFlexRayConfigDBObject::OnSetupClosing()
{
    DetachFromBus();
    return S_OK;
}

HRESULT VFlexRayConfigDBObject::OnRemoveBus(ISSBus* bus)
{
    // The pointer must not outlive the bus; the removal of another bus is ignored.
    if (bus == mBus)
        DetachFromBus();
    return S_OK;
}

HRESULT VFlexRayConfigDBObject::FollowChannelOfBus()
{
    // A database that is mapped to one channel decides the channel itself.
    if (!mNetwork ||
        VNsFlexRay::IsParticularChannel(gDBLibManager.GetAppChannelMapping(mNetwork).GetAppChannel().mChannel))
        return S_OK;

    VAppChannel ofBus;
    // The order matters, as GetAppChannel fills ofBus before the later terms read it. If the
    // binding is on channel 1 and its network name now belongs to channel 2 of a matching bus
    // type, the binding moves to 2. Channel 0 is never taken over.
    const bool hasMoved =
        !mNetworkName.empty() && NetworkNames::GetAppChannel(mNetworkName, ofBus) == S_OK &&
        (ofBus.mBusType == mChannel.mBusType || ofBus.mBusType == kAnyBusType || mChannel.mBusType == kAnyBusType) &&
        ofBus.mChannel != 0 && ofBus.mChannel != mChannel.mChannel;
    if (hasMoved)
        mChannel.mChannel = ofBus.mChannel;
    NotifyClient(hasMoved ? kChannelChanged : kNothingChanged);
    return S_OK;
}
