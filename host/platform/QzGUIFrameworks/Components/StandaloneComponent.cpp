#include "QzGUIFrameworks/Components/StandaloneComponent.h"

#include "QzFrameworks/Persistence/Archive.h"
#include "QzUtils/Immortal.h"

#include <map>

namespace
{
struct TComponents
{
    std::set<std::string> mInstalled = {
        "Norvex.Relamo.FlexRay.TransmitBufferWindow.dll",
        "Norvex.Sentaro.FlexRay.FramePanel.dll",
        "Norvex.Sentaro.FlexRay.PDUPanel.dll",
    };
    std::map<uint64_t, VNETStandaloneComponent*> mByHandle;
    uint64_t mLastHandle = 0;
};

const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VNETStandaloneComponent>();
} // namespace

VNETStandaloneComponent::VNETStandaloneComponent(std::string fileName)
    : mHandle(++Immortal<TComponents>().mLastHandle), mFileName(std::move(fileName))
{
    Immortal<TComponents>().mByHandle[mHandle] = this;
}

VNETStandaloneComponent::VNETStandaloneComponent(VPersistency::VPersistentConstructor, int)
    : VNETStandaloneComponent(std::string())
{
    VReadArchive() >> mFileName >> mbWindowOpen;
}

VNETStandaloneComponent::~VNETStandaloneComponent()
{
    Immortal<TComponents>().mByHandle.erase(mHandle);
}

VNETStandaloneComponent* VNETStandaloneComponent::FromHandle(uint64_t handle)
{
    const auto& components = Immortal<TComponents>().mByHandle;
    const auto found = components.find(handle);
    return found == components.end() ? nullptr : found->second;
}

VBool VNETStandaloneComponent::WriteObject() const
{
    return VWriteArchive::Run([this](VWriteArchive& archive) { archive << mFileName << mbWindowOpen; });
}

std::set<std::string>& GetInstalledComponents()
{
    return Immortal<TComponents>().mInstalled;
}

HRESULT NETLoadStandaloneComponent(const NPathUtils::VPath& file, VNETStandaloneComponent*& component,
                                   VComponentInitializer*, const std::string&)
{
    const std::string name = file.GetFileName();
    if (file != VBasedFileManager::GetInstance().GetApplicationDir() / name || !GetInstalledComponents().contains(name))
        return E_FAIL;
    component = new VNETStandaloneComponent(name);
    return S_OK;
}
