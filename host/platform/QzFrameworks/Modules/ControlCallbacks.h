#pragma once

#include "QzFrameworks/Modules/ChipConfigContainer.h"
#include "QzUtils/ObserverList.h"

class VChipFlexRayCfgChangesSink
{
public:
    virtual void OnChipFlexRayCfgChange() = 0;

protected:
    ~VChipFlexRayCfgChangesSink() = default;
};

class VFlexRayChannelNumberChangesSink
{
public:
    virtual void OnFlexRayChannelNumberChange() = 0;

protected:
    ~VFlexRayChannelNumberChangesSink() = default;
};

namespace QzModules
{
/// Leads to the chip configurations and announces their changes.
class VFlexRayControl
{
public:
    /// Null while the application has none.
    IFlexRayChipConfigContainer* GetChipConfigContainer() const { return mContainer; }
    void SetChipConfigContainer(IFlexRayChipConfigContainer* container) { mContainer = container; }

    void RegisterChipCfgSink(VChipFlexRayCfgChangesSink* sink) { mChipCfgSinks.Add(sink); }
    void UnregisterChipCfgSink(VChipFlexRayCfgChangesSink* sink) { mChipCfgSinks.Remove(sink); }
    void NotifyChipCfgChange();

    void RegisterChannelNumberSink(VFlexRayChannelNumberChangesSink* sink) { mChannelNumberSinks.Add(sink); }
    void UnregisterChannelNumberSink(VFlexRayChannelNumberChangesSink* sink) { mChannelNumberSinks.Remove(sink); }
    void NotifyChannelNumberChange();

private:
    IFlexRayChipConfigContainer* mContainer = nullptr;
    VObserverList<VChipFlexRayCfgChangesSink> mChipCfgSinks;
    VObserverList<VFlexRayChannelNumberChangesSink> mChannelNumberSinks;
};

class VControlCallbacks
{
public:
    VFlexRayControl& GetFlexRayControl() { return mFlexRayControl; }

    /// The module was used before its initialisation; this goes to the assertion handler.
    void ReportUninitializedFlexRayDll();

private:
    VFlexRayControl mFlexRayControl;
};

VControlCallbacks& GetControlCallbacks();

/// Short for the way through the control callbacks and the FlexRay control object.
IFlexRayChipConfigContainer* GetChipConfigContainer();
} // namespace QzModules
