#pragma once

#include "QzGUIFrameworks/Components/StandaloneComponent.h"

/// Loads a managed component from the application's folder; null when that fails.
inline std::unique_ptr<VNETStandaloneComponent> LoadComponent(std::string_view fileName)
{
    VNETStandaloneComponent* component = nullptr;
    NETLoadStandaloneComponent(VBasedFileManager::GetInstance().GetApplicationDir() / fileName, component, nullptr, {});
    return std::unique_ptr<VNETStandaloneComponent>(component);
}
