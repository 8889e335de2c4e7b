#include "ANLYZ/FlexRay/Panels/PanelComponent.h"

#include "ANLYZ/FlexRay/Panels/LoadComponent.h"

namespace
{
bool FileHoldsComponents()
{
    return VPersistency::GetFileVersion() >= CreateVersion(3, 2, 6);
}
} // namespace

VFlexRayPanelComponent::VFlexRayPanelComponent(std::string_view fileName) : mFileName(fileName)
{
    QzAssertInitializedFlexRayDll();
}

void VFlexRayPanelComponent::Create()
{
    mComponent.reset(LoadComponent(mFileName).release());
}

void VFlexRayPanelComponent::Initialize()
{
    if (!mComponent)
        return;
    mComponent->Initialize();
    mComponent->Start();
}

void VFlexRayPanelComponent::OpenWindow()
{
    if (mComponent)
        mComponent->OpenWindow();
}

void VFlexRayPanelComponent::SetWindowTitle(const std::string& title)
{
    if (mComponent)
        mComponent->GetBox().SetTitle(title);
}

void VFlexRayPanelComponent::Read()
{
    if (!FileHoldsComponents())
        return;

    TPersistentPtr object;
    if (!VPersistency::Read(object))
        PersistencyAssertFail("ret");
    else if (auto component = TakeAs<VNETStandaloneComponent>(object))
        mComponent.reset(component.release());
    else if (object)
        PersistencyAssertFail("(genericObject == NULL) || (arg!=NULL)");
}

bool VFlexRayPanelComponent::Write() const
{
    return !FileHoldsComponents() || VPersistency::WriteEntry(mComponent.get());
}
