#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>

inline constexpr uint32_t kDeferredFlexRayOutput = 19;
inline constexpr uint32_t kDeferredFlexRayStatisticsReset = 82;

class IDeferredFunction
{
public:
    /// The data is valid during the call only.
    virtual void OnDeferredCall(int32_t parameter, std::span<const std::byte> data) = 0;

protected:
    ~IDeferredFunction() = default;
};

/// Leads calls from one side of the application to the function that the other side has registered.
class VDeferredCallManager
{
public:
    uint32_t GetHandle(uint32_t functionId) const { return functionId; }
    /// Replaces the function that had the handle.
    void Register(uint32_t handle, IDeferredFunction* function) { mFunctions[handle] = function; }
    void Unregister(uint32_t handle) { mFunctions.erase(handle); }
    /// Null when there is none.
    IDeferredFunction* Find(uint32_t handle) const;

private:
    std::map<uint32_t, IDeferredFunction*> mFunctions;
};

// This host runs both sides on one thread, so they share a manager, which always exists.
VDeferredCallManager* GetDPCManager();
VDeferredCallManager* GetDPCManagerAnlyz();

/// Delivers the call at once; one that nobody has registered for is dropped.
void RTCallDeferredProc(uint32_t handle, uint32_t flags, int32_t parameter, const void* data, size_t size);
