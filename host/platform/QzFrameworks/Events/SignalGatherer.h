#pragma once

#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzUtils/Replaceable.h"

/// An event as the signal gatherer sees it. The derived class tells which kind it is.
class VEventAccessor
{
public:
    explicit VEventAccessor(const VGeneralEvent& event) : mEvent(event) {}
    virtual ~VEventAccessor() = default;

    const VGeneralEvent& GetEvent() const { return mEvent; }

private:
    const VGeneralEvent& mEvent;
};

template <VEventType>
class VTypedEventAccessor final : public VEventAccessor
{
public:
    using VEventAccessor::VEventAccessor;
};

using VFrReceiveMsgAccessor = VTypedEventAccessor<kFlexRayFrameEvent>;
using VFrErrorAccessor = VTypedEventAccessor<kFlexRayErrorEvent>;
using VFrStatusAccessor = VTypedEventAccessor<kFlexRayStatusEvent>;
using VFrStartCycleAccessor = VTypedEventAccessor<kFlexRayStartCycleEvent>;

enum class GathererStatistic : int32_t
{
    kEventCount = 4,
    kPduEventCount = 6,
    kPduCounter = 7,
};

/// Collects signal values and counts for the host's windows. The default collects nothing.
class VSignalGatherer : public VReplaceable<VSignalGatherer>
{
public:
    virtual bool IsAttachedTo(const ISignalGathererNode&) const { return false; }
    virtual void GatherMessage(const VEventAccessor&) {}
    virtual HRESULT GetLastStatSignal(const VEventAccessor&, GathererStatistic, uint64_t& /*value*/) { return E_FAIL; }
};

class ISignalGathererNode
{
public:
    virtual VSignalGatherer& GetGatherer() = 0;

protected:
    ~ISignalGathererNode() = default;
};
