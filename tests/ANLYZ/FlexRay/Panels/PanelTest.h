/*
 * Gives the panel tests a component recorder and two helpers that read what a user would see: the
 * last called component's window title and an item's name.
 */
#pragma once

#include "ANLYZ/FlexRay/FlexRay_IG/VFlexRayIG.h"
#include "ANLYZ/FlexRay/FlexRay_PduPanel/VFlexRayPduPanel.h"
#include "support/RecordedComponents.h"
#include "support/ScriptedUser.h"
#include "support/TransmitTest.h"

struct PanelTest : TransmitTest
{
    /// Of the component that was called last.
    std::string Title() const { return mComponents.Last()->GetBox().GetTitle(); }

    static std::string NameOf(const ISSItem& item)
    {
        std::string name;
        item.GetName(name);
        return name;
    }

    VRecordedComponents mComponents;
};
