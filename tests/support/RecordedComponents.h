/*
 * Turns calls to the managed components into short texts that a test can compare. Each component
 * call passes its handle and text to Record, which remembers both and then runs the test's hook.
 * Take hands the texts over, and Last looks up the component by the remembered handle.
 */
#pragma once

#include "QzGUIFrameworks/Components/FlexRayComponents.h"
#include "QzGUIFrameworks/Components/StandaloneComponent.h"
#include "QzUtils/Format.h"

#include <functional>
#include <vector>

/// Takes the calls to the managed components for as long as it lives.
class VRecordedComponents : public KviNet::IFlexRayComponents
{
public:
    VRecordedComponents() { KviNet::SetFlexRayComponents(this); }
    // Leaves no components registered, whatever was set before the constructor ran, so the
    // lifetimes of two recorders must not overlap.
    ~VRecordedComponents() override { KviNet::SetFlexRayComponents(nullptr); }

    void SetFramePanelActive(uint64_t handle, bool active) override { Record(handle, Sprintf("frame %d", active)); }
    void SetQvHardwareUsed(uint64_t handle, bool used) override { Record(handle, Sprintf("Qv %d", used)); }
    void SetFCC2HardwareUsed(uint64_t handle, bool used) override { Record(handle, Sprintf("FCC2 %d", used)); }
    void OnChipFlexRayCfgChanged(uint64_t handle) override { Record(handle, "chip"); }
    void OnFlexRayChannelNumberChanged(uint64_t handle) override { Record(handle, "channels"); }
    void SetPduPanelActive(uint64_t handle, bool active) override { Record(handle, Sprintf("pdu %d", active)); }
    void ShowChannelTransmitBuffers(uint64_t handle, int channel) override
    {
        Record(handle, Sprintf("show %d", channel));
    }
    void ShowNodeTransmitBuffers(uint64_t handle, int channel, const char* node, bool state) override
    {
        // Channel 1, node "N" and true give "show 1 N 1".
        Record(handle, Sprintf("show %d %s %d", channel, node, state));
    }

    // Empties the list but keeps the last handle, so Last is not affected.
    std::vector<std::string> Take() { return std::exchange(mCalls, {}); }
    /// The component of the last call, while it lives.
    VNETStandaloneComponent* Last() const { return VNETStandaloneComponent::FromHandle(mLastHandle); }

    std::function<void()> mOnCall;

private:
    void Record(uint64_t handle, std::string call)
    {
        // Handle and text are stored before the hook runs, so the hook can already use Last and
        // Take.
        mLastHandle = handle;
        mCalls.push_back(std::move(call));
        if (mOnCall)
            mOnCall();
    }

    std::vector<std::string> mCalls;
    uint64_t mLastHandle = 0;
};
