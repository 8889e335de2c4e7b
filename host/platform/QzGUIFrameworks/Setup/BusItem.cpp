#include "QzGUIFrameworks/Setup/BusItem.h"

#include "QzFrameworks/Persistence/Archive.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"

namespace
{
template <class Attachments>
auto Find(Attachments& attachments, const ISSBus* bus)
{
    return std::find_if(attachments.begin(), attachments.end(), [&](auto& entry) { return entry.mBus == bus; });
}

ISSBus* FindBus(const std::string& name)
{
    for (ISSBus* bus : SSGetBuses())
    {
        if (bus->GetName() == name)
            return bus;
    }
    return nullptr;
}
} // namespace

HRESULT IBusItemImpl::GetPropertyObject(ICMProperties** object)
{
    if (!object)
        return E_POINTER;
    *object = this;
    return S_OK;
}

HRESULT IBusItemImpl::GetActive(const ISSBus* bus, bool& active) const
{
    active = IsActiveOn(bus);
    return Find(mAttachments, bus) == mAttachments.end() ? E_FAIL : S_OK;
}

HRESULT IBusItemImpl::SetActive(const ISSBus* bus, bool active)
{
    const auto found = Find(mAttachments, bus);
    if (found == mAttachments.end())
        return E_FAIL;
    found->mbActive = active;
    NotifyChange();
    return S_OK;
}

HRESULT IBusItemImpl::GetGateway(bool& gateway) const
{
    gateway = mAttachments.size() > 1;
    return S_OK;
}

HRESULT IBusItemImpl::GetBuses(std::vector<ISSBus*>& buses) const
{
    buses.clear();
    for (const TAttachment& attachment : mAttachments)
        buses.push_back(attachment.mBus);
    return S_OK;
}

HRESULT IBusItemImpl::Attach(ISSBus* bus)
{
    if (!bus)
        return E_POINTER;
    if (Find(mAttachments, bus) != mAttachments.end())
        return E_FAIL;
    mAttachments.push_back({bus, true});
    bus->AddItem(*this);
    return S_OK;
}

HRESULT IBusItemImpl::Detach(ISSBus* bus)
{
    const auto found = Find(mAttachments, bus);
    if (found == mAttachments.end())
        return E_FAIL;
    mAttachments.erase(found);
    bus->RemoveItem(*this);
    return S_OK;
}

HRESULT IBusItemImpl::GetInsertable(const ISSBus* bus, bool& insertable) const
{
    if (!bus)
        return E_POINTER;
    insertable = Find(mAttachments, bus) == mAttachments.end();
    return S_OK;
}

HRESULT IBusItemImpl::GetCategoryName(int32_t category, std::string& name) const
{
    static constexpr std::pair<int32_t, const char*> kNames[] = {
        {kCategoryState, "State"},
        {kCategoryGeneral, "General"},
        {kCategoryBuses, "Buses"},
    };
    for (const auto& [known, text] : kNames)
    {
        if (known == category)
        {
            name = text;
            return S_OK;
        }
    }
    return E_FAIL;
}

bool IBusItemImpl::IsActiveOn(const ISSBus* bus) const
{
    const auto found = Find(mAttachments, bus);
    return found != mAttachments.end() && found->mbActive;
}

bool IBusItemImpl::VerifyActiveBuses() const
{
    return std::any_of(mAttachments.begin(), mAttachments.end(),
                       [](const TAttachment& attachment) { return !attachment.mBus->GetChannels().empty(); });
}

HRESULT IBusItemImpl::Activate()
{
    const ISSBus* bus = SSGetConfiguration().GetCurrentBus();
    const bool active = !IsActiveOn(bus);
    const HRESULT result = IBusItemImpl::SetActive(bus, active);
    if (result == S_OK && mBlockMode)
        *mBlockMode = active ? mActiveMode : mInactiveMode;
    return result;
}

HRESULT IBusItemImpl::SetContext(Context context)
{
    mContext = context;
    return S_OK;
}

HRESULT IBusItemImpl::Remove(bool destroy)
{
    DetachFromAllBuses();
    if (destroy)
        SSGetConfiguration().RemoveItem(this);
    return S_OK;
}

void IBusItemImpl::DetachFromAllBuses()
{
    while (!mAttachments.empty())
        IBusItemImpl::Detach(mAttachments.back().mBus);
}

HRESULT IBusItemImpl::LookUpCategory(const std::map<int32_t, int32_t>& categories, int32_t id, int32_t& category)
{
    const auto found = categories.find(id);
    if (found == categories.end())
        return E_FAIL;
    category = found->second;
    return S_OK;
}

HRESULT IBusItemImpl::WriteMBSSData(std::string_view endMarker) const
{
    const VBool written = VWriteArchive::Run(
        [&](VWriteArchive& archive)
        {
            archive << mPersistVersion << mPersistText << mComments.size();
            for (const auto& [view, comment] : mComments)
                archive << view << comment;
            archive << mAttachments.size();
            for (const TAttachment& attachment : mAttachments)
                archive << attachment.mBus->GetName() << attachment.mbActive;
            archive << endMarker;
        });
    return written ? S_OK : E_FAIL;
}

HRESULT IBusItemImpl::ReadMBSSData(std::string_view endMarker)
{
    VReadArchive archive;
    size_t comments = 0;
    archive >> mPersistVersion >> mPersistText >> comments;
    for (std::string view; comments > 0 && archive.Read(view); --comments)
        archive >> mComments[view];

    size_t buses = 0;
    archive >> buses;
    for (std::string name; buses > 0 && archive.Read(name); --buses)
    {
        bool active = true;
        archive >> active;
        ISSBus* bus = FindBus(name);
        IBusItemImpl::Attach(bus);
        IBusItemImpl::SetActive(bus, active);
    }

    while (VPersistency::ReadLine())
    {
        if (VPersistency::GetBuffer() == endMarker)
            return S_OK;
    }
    PersistencyAssertFail("ret");
    return E_FAIL;
}
