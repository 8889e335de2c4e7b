#pragma once

#include "ANLYZ/FlexRay/Panels/PanelCommand.h"
#include "ANLYZ/FlexRay/Panels/PanelConfig.h"

#include <array>

/// The view of the setup under which a panel's comment is kept.
inline constexpr std::string_view kPanelCommentView = "Simulation";

template <class Panel>
struct VFlexRayPanelConfig<Panel>::TCommands
{
    using TCommand = VCMCommandImpl<VFlexRayPanelConfig>;
    using TText = VResStrT<char>;

    std::array<TCommand*, 9> InMenuOrder()
    {
        return {&mConfigure, &mSeparator, &mComment, &mRename, &mActivate, &mSeparator, &mCut, &mCopy, &mRemove};
    }

    TCommand mConfigure{TText(ResourceId::kCommandConfigure), &VFlexRayPanelConfig::CmConfigure, true};
    TCommand mSeparator;
    TCommand mComment{TText(ResourceId::kCommandComment), &VFlexRayPanelConfig::CmComment};
    TCommand mRename{TText(ResourceId::kCommandRename), &VFlexRayPanelConfig::CmRename};
    TCommand mActivate{TText(ResourceId::kCommandActivate), &VFlexRayPanelConfig::CmActivate};
    TCommand mCut{TText(ResourceId::kCommandCut), &VFlexRayPanelConfig::CmCut};
    TCommand mCopy{TText(ResourceId::kCommandCopy), &VFlexRayPanelConfig::CmCopy};
    TCommand mRemove{TText(ResourceId::kCommandRemove), &VFlexRayPanelConfig::CmRemove};
};

template <class Panel>
auto VFlexRayPanelConfig<Panel>::Commands() -> TCommands&
{
    static TCommands sCommands;
    return sCommands;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetCommands(std::vector<ICMCommand*>& commands)
{
    TCommands& shared = Commands();
    shared.mActivate.mbEnabled = EnableSSItemActivate(*this) && VerifyActiveBuses();
    shared.mActivate.mbChecked = IsActiveOnCurrentBus();
    shared.mCut.mbEnabled = EnableSSItemCut(*this);
    shared.mCopy.mbEnabled = EnableSSItemCopy(*this);
    shared.mRemove.mbEnabled = EnableSSGeneratorRemove(*this);

    commands.clear();
    for (auto* command : shared.InMenuOrder())
    {
        command->mOwner = this;
        commands.push_back(command);
    }
    return S_OK;
}

template <class Panel>
bool VFlexRayPanelConfig<Panel>::GetNextMenuItem(VConfigurationRoot::VMenuItem& item)
{
    mbMenuItemGiven = !mbMenuItemGiven;
    if (mbMenuItemGiven)
    {
        item.mFlags = EnableSSInteractiveGeneratorConfiguration(*this) ? 0 : VConfigurationRoot::VMenuItem::kDisabled;
        item.mText = VResStrT<char>(ResourceId::kCommandConfigure);
    }
    return mbMenuItemGiven;
}

template <class Panel>
bool VFlexRayPanelConfig<Panel>::UserMsg0()
{
    mComponent.OpenWindow();
    return true;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::CmConfigure()
{
    UserMsg0();
    return S_OK;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::CmComment()
{
    return EditComment(kPanelCommentView, *this);
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::GetComment(std::string& comment) const
{
    comment.clear();
    return std::min(::GetComment(kPanelCommentView, *this, comment), S_OK);
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::CmRename()
{
    VSSRename dialog(mName, VResStrT<char>(ResourceId::kRenameCaption));
    return dialog.DoModal() == IDOK ? SetName(dialog.GetText()) : E_FAIL;
}

template <class Panel>
HRESULT VFlexRayPanelConfig<Panel>::CmActivate()
{
    const HRESULT result = Activate();
    SetNodeMode(this->GetNodeMode());
    return result;
}
