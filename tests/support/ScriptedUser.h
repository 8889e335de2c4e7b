#pragma once

#include "Windows/Dialog.h"

#include <functional>
#include <vector>

/// Sits in front of the application for as long as it lives, answers as told and remembers what it was shown.
class VScriptedUser : public IUser
{
public:
    VScriptedUser() { SetUser(this); }
    ~VScriptedUser() override { SetUser(nullptr); }

    int Answer(const TMessageBox& box) override
    {
        mBoxes.push_back(box);
        return mBoxAnswer;
    }

    int Operate(CDialog& dialog) override
    {
        ++mDialogCount;
        return mOnDialog ? mOnDialog(dialog) : IDCANCEL;
    }

    void HearBeep(uint32_t type) override { mBeeps.push_back(type); }

    int mBoxAnswer = IDOK;
    std::function<int(CDialog&)> mOnDialog;

    std::vector<TMessageBox> mBoxes;
    std::vector<uint32_t> mBeeps;
    int mDialogCount = 0;
};
