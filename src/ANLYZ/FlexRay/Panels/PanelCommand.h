#pragma once

#include "QzGUIFrameworks/Setup/Command.h"

/// A menu entry that runs a member function of a block.
template <class Block>
struct VCMCommandImpl final : ICMCommand
{
    using TAction = HRESULT (Block::*)();

    /// A separator.
    VCMCommandImpl() : mbSeparator(true) {}
    VCMCommandImpl(std::string text, TAction action, bool configures = false)
        : mText(std::move(text)), mbDefault(configures), mAction(action), mbConfigures(configures)
    {
    }

    HRESULT GetText(std::string& text) const override { return Give(mText, text); }
    HRESULT GetEnabled(bool& enabled) const override { return Give(mbEnabled, enabled); }
    HRESULT GetChecked(bool& checked) const override { return Give(mbChecked, checked); }
    HRESULT GetDefault(bool& isDefault) const override { return Give(mbDefault, isDefault); }
    HRESULT GetSeparator(bool& separator) const override { return Give(mbSeparator, separator); }
    HRESULT GetImage(uint32_t& image) const override { return Give(0u, image); }
    HRESULT GetConfigures(bool& configures) const override { return Give(mbConfigures, configures); }

    HRESULT Execute() override
    {
        if (!mbEnabled || !mOwner || !mAction)
            return E_UNEXPECTED;
        (mOwner->*mAction)();
        return S_OK;
    }

    std::string mText;
    bool mbEnabled = true;
    bool mbChecked = false;
    bool mbDefault = false;
    bool mbSeparator = false;
    Block* mOwner = nullptr;
    TAction mAction = nullptr;
    bool mbConfigures = false;

private:
    template <class T>
    static HRESULT Give(const T& value, T& out)
    {
        out = value;
        return S_OK;
    }
};
