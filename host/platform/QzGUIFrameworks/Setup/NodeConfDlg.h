#pragma once

#include "Windows/Dialog.h"
#include "Windows/MessageMap.h"

class VProgrammedNode;

/// A page of the configuration dialog of a programmed node.
class VNodeConfDlg : public CDialog
{
public:
    /// The page shows its window text as its title, not the caption of its template.
    static constexpr uint32_t kUseTitle = 0x8;

    static const CRuntimeClass* GetThisClass()
    {
        static constexpr CRuntimeClass kClass{"VNodeConfDlg", nullptr};
        return &kClass;
    }
    virtual const CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }

    void OnCommand(int controlId) final
    {
        for (const auto& entry : GetMessageMap())
        {
            if (entry.mControlId == controlId)
                (this->*entry.mHandler)();
        }
    }

    VProgrammedNode& GetNode() const { return mNode; }
    uint32_t GetTemplateId() const { return mTemplateId; }

protected:
    VNodeConfDlg(VProgrammedNode& node, uint32_t templateId) : mNode(node), mTemplateId(templateId) {}

    virtual TMessageMap<VNodeConfDlg> GetMessageMap() const = 0;

    uint32_t mPageFlags = 0;

private:
    VProgrammedNode& mNode;
    uint32_t mTemplateId;
};
