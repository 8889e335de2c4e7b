/*
 * Tracks attached extension modules by a flag and owns their links in one chain, from which
 * detaching a module deletes them.
 */
#include "Windows/ExtensionModule.h"

#include "QzUtils/Immortal.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{
auto& Chain()
{
    return Immortal<std::vector<std::unique_ptr<CDynLinkLibrary>>>();
}
} // namespace

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module)
{
    return !std::exchange(module.mbInitialized, true);
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module)
{
    module.mbInitialized = false;
    std::erase_if(Chain(), [&](const auto& link) { return link->mModule == &module; });
}

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& module) : mModule(&module)
{
    // The chain will delete this object, so it has to be created with new and not be deleted by
    // its creator.
    Chain().emplace_back(this);
}

int CDynLinkLibrary::GetCount()
{
    return static_cast<int>(Chain().size());
}
