#pragma once

#include "QzUtils/Types.h"
#include "Windows/Dialog.h"

#include <functional>
#include <string_view>

class IBusItemImpl;
class ISSItem;

// What the user may do in the simulation setup now. It cannot be rearranged during a measurement.
bool EnableSSConfigurationInsertFlexRayIG();
bool EnableSSConfigurationInsertFlexRayPduPanel();
bool EnableSSItemActivate(const ISSItem& item);
bool EnableSSItemCut(const ISSItem& item);
bool EnableSSItemCopy(const ISSItem& item);
bool EnableSSGeneratorRemove(const ISSItem& item);
/// A generator can be opened during a measurement too, but not in a configuration for a stand-alone logger.
bool EnableSSInteractiveGeneratorConfiguration(const ISSItem& item);

/// Asks the user for a name.
class VSSRename : public CDialog
{
public:
    static constexpr int kTextField = 100;

    VSSRename(std::string text, std::string caption);

    const std::string& GetText() { return GetDlgItem(kTextField).mText; }
};

/// Leaves `comment` alone when the item has none in that view.
HRESULT GetComment(std::string_view view, const IBusItemImpl& item, std::string& comment);
/// Asks the user, in a dialog like VSSRename; E_FAIL when it is cancelled.
HRESULT EditComment(std::string_view view, IBusItemImpl& item);

inline constexpr uint32_t kHelpOnBlocks = 9900;
void GUIShowHelpContext(uint32_t context);
/// Without a viewer no help is shown.
void SetHelpViewer(std::function<void(uint32_t context)> viewer);
