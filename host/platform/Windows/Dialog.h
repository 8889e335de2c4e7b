#pragma once

#include "Windows/User.h"

#include <map>
#include <string>
#include <vector>

/// The state of a label, button, check box, list or combo box.
struct TControl
{
    static constexpr int kNoSelection = -1;

    std::string mText;
    bool mbEnabled = true;
    bool mbVisible = true;
    bool mbChecked = false;
    std::vector<std::string> mItems;
    int mSelection = kNoSelection;
};

/// A dialog or property page without a window: controls by id.
class CDialog
{
public:
    virtual ~CDialog() = default;

    /// Opens the dialog, lets the user work it and returns the closing button; `IDCANCEL` with nobody to ask.
    int DoModal();

    /// Fills the controls from the members.
    virtual bool OnInitDialog();
    /// The user has clicked the control or changed its selection. This stands for the message map.
    virtual void OnCommand(int controlId);
    /// Takes the controls' state into the members.
    virtual void OnOK();

    /// Moves data from the controls to the members (`save`), or the other way.
    void UpdateData(bool save) { DoDataExchange(save); }

    /// A control exists from its first use on.
    TControl& GetDlgItem(int controlId) { return mControls[controlId]; }
    /// Null for a control that does not exist.
    TControl* FindDlgItem(int controlId);

    const std::string& GetWindowText() const { return mTitle; }
    void SetWindowText(std::string title) { mTitle = std::move(title); }

protected:
    virtual void DoDataExchange(bool save);

private:
    std::map<int, TControl> mControls;
    std::string mTitle;
};
