#pragma once

#include "QzFrameworks/Modules/ChipConfigContainer.h"
#include "QzUtils/ObserverList.h"

#include <string>
#include <utility>
#include <vector>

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
    virtual void OnFlexRayChannelNumberChanged() = 0;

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

/// Collects the panels that announce themselves for a measurement.
struct VPanelRuntimeRegistry
{
    void Register(std::string name, int32_t flags) { mPanels.emplace_back(std::move(name), flags); }

    std::vector<std::pair<std::string, int32_t>> mPanels;
    /// Blocks of the analysis side may run in the real-time part.
    bool mbAnalysisNodesInRT = false;
};

class VControlCallbacks
{
public:
    VFlexRayControl& GetFlexRayControl() { return mFlexRayControl; }

    /// The module was used before its initialisation; this goes to the assertion handler.
    void ReportUninitializedFlexRayDll();

    /// The nodes of the test setup take part in a measurement.
    bool IsTestSetupActive() const { return mbTestSetupActive; }
    void SetTestSetupActive(bool active) { mbTestSetupActive = active; }

    VPanelRuntimeRegistry& GetPanelRuntimeRegistry() { return mPanelRuntimeRegistry; }

private:
    VFlexRayControl mFlexRayControl;
    VPanelRuntimeRegistry mPanelRuntimeRegistry;
    bool mbTestSetupActive = true;
};

VControlCallbacks& GetControlCallbacks();

/// Short for the way through the control callbacks and the FlexRay control object.
IFlexRayChipConfigContainer* GetChipConfigContainer();
} // namespace QzModules
