#pragma once

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzGUIFrameworks/Components/FlexRayComponents.h"
#include "QzGUIFrameworks/Components/StandaloneComponent.h"

#include <boost/scoped_ptr.hpp>

/// Null after a failed load, and for a stored block that has no component.
using TPanelComponentPtr = boost::scoped_ptr<VNETStandaloneComponent>;

/// Owns the managed component that draws a panel's window and does its sending. While there is none, every operation
/// on it does nothing.
class VFlexRayPanelComponent
{
public:
    /// Loads a new component in place of the present one.
    void Create();
    void Initialize();
    void OpenWindow();
    void SetWindowTitle(const std::string& title);

    /// Takes the component that comes next in the configuration, if there is one.
    void Read();
    bool Write() const;

protected:
    explicit VFlexRayPanelComponent(std::string_view fileName);

    TPanelComponentPtr mComponent;

private:
    std::string_view mFileName;
};

/// Calls an operation of the host's bridge with the component's handle, if there is a component.
template <class... Arguments>
void CallPanelComponent(const TPanelComponentPtr& component,
                        void (KviNet::IFlexRayComponents::*operation)(uint64_t, Arguments...), Arguments... arguments)
{
    QzAssertInitializedFlexRayDll();
    if (component)
        (KviNet::GetFlexRayComponents().*operation)(component->GetHandle(), arguments...);
}
