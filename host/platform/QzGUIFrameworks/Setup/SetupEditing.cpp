/*
 * Decides which setup commands are available, edits the comments of an item and passes help
 * requests to a replaceable viewer. The checks for changing the setup look at the measurement
 * state, while opening a generator depends on logger mode instead. Comments live in the item's own
 * map, one for each view.
 */
#include "QzGUIFrameworks/Setup/SetupEditing.h"

#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzGUIFrameworks/Setup/BusItem.h"
#include "QzUtils/Immortal.h"
#include "QzUtils/Resources.h"

namespace
{
struct THelp
{
    std::function<void(uint32_t)> mViewer;
};

bool IsSetupEditable()
{
    return gIsRTRunning != kRTRunning;
}
} // namespace

bool EnableSSConfigurationInsertFlexRayIG()
{
    return IsSetupEditable();
}

bool EnableSSConfigurationInsertFlexRayPduPanel()
{
    return IsSetupEditable();
}

bool EnableSSItemActivate(const ISSItem&)
{
    return IsSetupEditable();
}

bool EnableSSItemCut(const ISSItem&)
{
    return IsSetupEditable();
}

bool EnableSSItemCopy(const ISSItem&)
{
    return IsSetupEditable();
}

bool EnableSSGeneratorRemove(const ISSItem&)
{
    return IsSetupEditable();
}

bool EnableSSInteractiveGeneratorConfiguration(const ISSItem&)
{
    return !IsGlLoggerMode();
}

VSSRename::VSSRename(std::string text, std::string caption)
{
    GetDlgItem(kTextField).mText = std::move(text);
    SetWindowText(std::move(caption));
}

HRESULT GetComment(std::string_view view, const IBusItemImpl& item, std::string& comment)
{
    // A missing comment is no error, so the caller has to initialise the output.
    if (const auto found = item.mComments.find(view); found != item.mComments.end())
        comment = found->second;
    return S_OK;
}

HRESULT EditComment(std::string_view view, IBusItemImpl& item)
{
    std::string comment;
    GetComment(view, item, comment);
    VSSRename dialog(comment, VResStrT<char>(ResourceId::kCommandComment));
    if (dialog.DoModal() != IDOK)
        return E_FAIL;
    // Adds or overwrites the entry. A text that the user has emptied is stored as an empty
    // comment.
    item.mComments[std::string(view)] = dialog.GetText();
    return S_OK;
}

void GUIShowHelpContext(uint32_t context)
{
    // Calling an empty std::function would throw, hence the test.
    if (const auto& viewer = Immortal<THelp>().mViewer)
        viewer(context);
}

void SetHelpViewer(std::function<void(uint32_t)> viewer)
{
    Immortal<THelp>().mViewer = std::move(viewer);
}
