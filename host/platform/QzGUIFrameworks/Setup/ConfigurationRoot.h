#pragma once

#include "QzFrameworks/Persistence/PersistentBase.h"
#include "QzGUIFrameworks/Setup/Item.h"
#include "QzGUIFrameworks/Setup/SetupEditing.h"

class VRuntimeNode;

/// The configuration of a block of the measurement or simulation setup. The defaults are those of a plain block.
class VConfigurationRoot : public VPersistentBase, public VSSChainItem
{
public:
    enum VNodeMode : uint32_t
    {
        kModeOff = 0,
        kModeAnalysis = 1,
        kModeAnalysisDeactivated = 2,
        kModeActive = 3,
        kModeDeactivated = 4,
        kModeStandalone = 5,
        kModeStandaloneDeactivated = 6,
    };

    struct VMenuItem
    {
        static constexpr uint32_t kDisabled = 0x200;

        uint32_t mFlags = 0;
        std::string mText;
    };

    struct TPoint
    {
        int32_t mX = 0;
        int32_t mY = 0;
    };

    // The block's box.
    virtual int32_t GetGeneralBoxSizeX() const { return 0; }
    virtual int32_t GetGeneralBoxSizeY() const { return 0; }
    virtual bool GetGeneralBoxLine1Active() const { return false; }
    virtual bool GetGeneralBoxLine2Active() const { return false; }
    virtual std::string GetGeneralBoxText1() const { return {}; }
    virtual std::string GetDefaultComment() const { return {}; }
    virtual std::string GetGeneralBoxText2() const { return {}; }

    // What the user can do with it.
    virtual bool CanCutOrCopy() const { return false; }
    virtual bool IsAllowedInsertionArea(int32_t /*area*/) const { return true; }
    virtual bool SetConfigurable(int32_t, bool& /*configurable*/) { return false; }
    virtual void RewindMenuItems() {}
    virtual bool GetNextMenuItem(VMenuItem&) { return false; }
    virtual int32_t QueryCommentAllowed() const { return 0; }
    virtual bool QueryDeleteAllowed() const { return false; }
    virtual int32_t QueryDeactivateAllowed() const { return 0; }
    virtual bool IsDefaultActionAllowed() const { return false; }
    virtual bool PerformDefaultAction(TPoint) { return false; }
    /// The first entry of the block's menu was chosen.
    virtual bool UserMsg0() { return false; }

    // Its share in a measurement. With `announceOnly` the host collects the names of the real-time blocks.
    virtual bool GetRuntimeNode(VRuntimeNode*&) { return false; }
    virtual bool RegisterRT(bool /*announceOnly*/) { return true; }
    virtual bool RegisterAnlyzNodeToRT(bool /*announceOnly*/) { return true; }
    virtual void EndMeasurement() {}

    virtual void SetNodeMode(VNodeMode mode) { mNodeMode = mode; }
    VNodeMode GetNodeMode() const { return mNodeMode; }
    virtual int32_t GetRegCanalAttribute() const { return 0; }

    virtual void ShowHelpForBlock(uint32_t context) { GUIShowHelpContext(context); }
    virtual void ShowHelpForBlock() { GUIShowHelpContext(kHelpOnBlocks); }

protected:
    VNodeMode mNodeMode = kModeOff;
};
