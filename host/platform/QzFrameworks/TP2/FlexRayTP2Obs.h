#pragma once

#include "QzFrameworks/TP2/TP2Event.h"

#include <cstddef>
#include <vector>

class VGeneralEvent;

/// One frame or PDU, as the observer takes it.
struct FlexRayTP2FrameInfo
{
    int64_t mTimeNS = 0;
    uint32_t mId = 0; ///< slot of a frame, id of a PDU
    uint8_t mCycle = 0;
    uint8_t mChannelMask = 0;
    uint32_t mFlags = 0;
    uint8_t mAppChannel = 0;
    uint8_t mDirection = 0;
    std::vector<uint8_t> mData;
};
static_assert(offsetof(FlexRayTP2FrameInfo, mFlags) == 16);
static_assert(offsetof(FlexRayTP2FrameInfo, mData) == 24);

/// Goes to the observer with a frame, and comes back with each event that the frame causes.
struct FlexRayTP2FrameCookie
{
    static constexpr int64_t kWholeFrame = -1;

    VGeneralEvent* mFrame = nullptr;
    int64_t mPduIndex = kWholeFrame;
    /// The sink has already sent the frame itself down the chain.
    bool mbFrameForwarded = false;
};
static_assert(offsetof(FlexRayTP2FrameCookie, mbFrameForwarded) == 16);

/// The library that reassembles the messages of the FlexRay transport protocol TP2.
namespace FlexRayTP2Obs
{
struct TParameterSet
{
    std::byte mConnection[168] = {}; ///< only the observer reads these
    uint8_t mAppChannel = 0;
    uint8_t mReserved[7] = {};
};
static_assert(sizeof(TParameterSet) == 176);

template <class TEvent>
class TEventSink
{
public:
    virtual void OnEvent(const TEvent& event, FlexRayTP2FrameCookie* cookie) = 0;

protected:
    ~TEventSink() = default;
};

class IObserver
{
public:
    /// True when the frame was TP2 traffic. The events that it causes reach the sink before the call returns.
    virtual bool ProcessFrame(const FlexRayTP2FrameInfo& frame, FlexRayTP2FrameCookie& cookie) = 0;
    virtual void AddConnection(const TParameterSet& parameters, uint8_t appChannel, bool observeRequests,
                               bool observeResponses) = 0;
    /// Comes before any other call.
    virtual void Initialize() = 0;
    virtual void SetCycleLength(int64_t microseconds, uint8_t appChannel) = 0;

protected:
    ~IObserver() = default;
};

class IAccess
{
public:
    /// Null when there is no observer to be had.
    virtual IObserver* CreateObserver(TEventSink<IEvent>& sink, uint32_t options) = 0;
    virtual void ReleaseObserver(IObserver* observer) = 0;

protected:
    ~IAccess() = default;
};
} // namespace FlexRayTP2Obs

/// Null unless the application has brought such a library.
FlexRayTP2Obs::IAccess* GetFlexRayTP2ObsAccess();
void SetFlexRayTP2ObsAccess(FlexRayTP2Obs::IAccess* access);
