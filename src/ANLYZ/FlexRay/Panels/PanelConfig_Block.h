#pragma once

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "ANLYZ/FlexRay/Panels/PanelConfig_Commands.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzGUIFrameworks/Setup/SetupQueries.h"
#include "QzUtils/Assert.h"

template <class Panel>
VFlexRayPanelConfig<Panel>::VFlexRayPanelConfig()
    : VSSBusItemImpl(this->mNodeMode, VConfigurationRoot::kModeActive, VConfigurationRoot::kModeDeactivated)
{
    QzAssertInitializedFlexRayDll();
    this->GetData().SetBlock(this);
}

template <class Panel>
VFlexRayPanelConfig<Panel>::~VFlexRayPanelConfig()
{
    DetachFromAllBuses();
    // The host may still hold the commands, and Remove gets here while it is being executed.
    for (auto* command : Commands().InMenuOrder())
    {
        if (command->mOwner == this)
            command->mOwner = nullptr;
    }
}

template <class Panel>
void VFlexRayPanelConfig<Panel>::CreateComponent()
{
    mComponent.Create();
    mComponent.Initialize();
}

template <class Panel>
void VFlexRayPanelConfig<Panel>::SetRuntimeMode(VFlexRayPanelRuntimeMode mode)
{
    mRuntimeMode = mode;
    if (mode == kPanelStandalone)
        SetNodeMode(VConfigurationRoot::kModeStandalone);
    else if (mode == kPanelInRuntime)
        SetNodeMode(VConfigurationRoot::kModeActive);
    else
        QZ_ASSERT(false, "false");
}

template <class Panel>
void VFlexRayPanelConfig<Panel>::SetGrmn(VFlexRayPanelGrmn grmn)
{
    this->GetData().SetGrmn(grmn);
    UpdateCollection();
}

template <class Panel>
void VFlexRayPanelConfig<Panel>::UpdateCollection()
{
    this->SetCollected(GetGrmn() != kGrmnClear);
}

template <class Panel>
void VFlexRayPanelConfig<Panel>::UpdateWindowTitle(bool invert)
{
    const VNodeMode mode = this->GetNodeMode();
    const bool inactive =
        mode == VConfigurationRoot::kModeOff || mode == VConfigurationRoot::kModeAnalysisDeactivated ||
        mode == VConfigurationRoot::kModeDeactivated || mode == VConfigurationRoot::kModeStandaloneDeactivated;
    mComponent.SetWindowTitle(inactive != invert ? mName + " --- " + VResStrT<char>(ResourceId::kInactive) : mName);
}

template <class Panel>
void VFlexRayPanelConfig<Panel>::SetNodeMode(VNodeMode mode)
{
    Panel::SetActive(mComponent,
                     mode == VConfigurationRoot::kModeActive || mode == VConfigurationRoot::kModeStandalone);
    VConfigurationRoot::SetNodeMode(mode);
    UpdateWindowTitle(false);
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::SetActive(const ISSBus* bus, bool active)
{
    SetNodeMode(active ? VConfigurationRoot::kModeActive : VConfigurationRoot::kModeDeactivated);
    return VSSBusItemImpl::SetActive(bus, active);
}

template <class Panel>
bool VFlexRayPanelConfig<Panel>::IsActiveOnCurrentBus() const
{
    const ISSConfiguration* configuration = nullptr;
    return SSGetConfiguration(configuration) == S_OK && IsActiveOn(configuration->GetCurrentBus());
}

template <class Panel>
bool VFlexRayPanelConfig<Panel>::GetRuntimeNode(VRuntimeNode*& node)
{
    node = nullptr;
    return false;
}

template <class Panel>
bool VFlexRayPanelConfig<Panel>::RegisterRT(bool announceOnly)
{
    const VNodeMode mode = this->GetNodeMode();
    if (mode == VConfigurationRoot::kModeDeactivated || mode == VConfigurationRoot::kModeStandaloneDeactivated ||
        !VerifyActiveBuses())
    {
        Panel::SetActive(mComponent, false);
    }
    else if (announceOnly)
    {
        RegisterAnlyzNodeToRT(true);
    }
    else
    {
        Panel::SetActive(mComponent, true);
        UpdateWindowTitle(false);
    }
    return true;
}

template <class Panel>
bool VFlexRayPanelConfig<Panel>::RegisterAnlyzNodeToRT(bool announceOnly)
{
    auto& registry = QzModules::GetControlCallbacks().GetPanelRuntimeRegistry();
    if (announceOnly)
        registry.Register(VResStrT<char>(Panel::kRuntimeText), 0);
    return announceOnly || registry.mbAnalysisNodesInRT;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetName(std::string& name) const
{
    name = mName;
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::SetName(const std::string& name)
{
    if (!name.empty())
    {
        mName = name;
        UpdateWindowTitle(false);
    }
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetImageIndex(int32_t& index) const
{
    constexpr int32_t kGeneratorImage = 4;
    index = kGeneratorImage;
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetType(int32_t& type) const
{
    type = Panel::kGeneratorType;
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetTransferItem(ISSItem** item)
{
    if (!item)
        return E_POINTER;
    *item = nullptr;
    return E_NOTIMPL;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetInsertable(const ISSBus* bus, bool& insertable) const
{
    if (const HRESULT result = VSSBusItemImpl::GetInsertable(bus, insertable); result < 0)
        return result;
    if (!insertable)
        return S_OK;

    VBusType busType{};
    if (const HRESULT result = SSGetBusType(*bus, busType); result < 0)
        return result;
    insertable = busType == kFlexRayBusType && Panel::IsInsertionEnabled();
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetProperties(std::vector<const VCMProperty*>& properties)
{
    mNameProperty.mValue = mName;
    mActiveProperty.mValue = IsActiveOnCurrentBus();
    mBusProperties.clear();
    for (const TAttachment& attachment : GetAttachments())
        mBusProperties.push_back({kBusProperty, attachment.mBus->GetName(), attachment.mbActive});

    properties = {&mNameProperty, &mActiveProperty};
    for (const VCMProperty& property : mBusProperties)
        properties.push_back(&property);
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::MapPropertyToCategory(int32_t id, int32_t& category) const
{
    static const std::map<int32_t, int32_t> sPropertyToCategoryMap = {
        {kNameProperty, kCategoryGeneral},
        {kActiveProperty, kCategoryState},
        {kBusProperty, kCategoryBuses},
    };
    return LookUpCategory(sPropertyToCategoryMap, id, category);
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::OnAttachItem(ISSBusItem* item)
{
    ICMProperties* source = nullptr;
    if (dynamic_cast<ISSNode*>(item) && item->GetPropertyObject(&source) == S_OK)
    {
        source->Advise(this);
        mPropertySources.push_back(source);
    }
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::OnDetachItem(ISSBusItem* item)
{
    ICMProperties* source = nullptr;
    if (dynamic_cast<ISSNode*>(item) && item->GetPropertyObject(&source) == S_OK)
    {
        source->Unadvise(this);
        if (const auto found = std::find(mPropertySources.begin(), mPropertySources.end(), source);
            found != mPropertySources.end())
            mPropertySources.erase(found);
        OnChange();
    }
    return S_OK;
}
