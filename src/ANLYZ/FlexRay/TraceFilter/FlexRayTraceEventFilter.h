#pragma once

#include "QzFrameworks/Trace/EventFilter.h"

class VFrReceiveMsgBase;

/// The trace window's FlexRay filter: a master switch, one for frames and, unless the host streams PDUs itself, one
/// for PDUs.
class VFlexRayTraceEventFilter final : public VEventFilter
{
public:
    enum Element : size_t
    {
        kMaster = 0,
        kFrames = 1,
        kPDUs = 2,
    };

    VFlexRayTraceEventFilter();

    std::unique_ptr<VEventFilter> Clone() const override;
    VBool ReadSettings(const std::string& text) override;
    VBool WriteSettings(std::ostream& stream) const override;
    void GetFilterControlElements(std::vector<VTraceFilterControlElement>& elements) const override;
    int32_t GetDisplayIndex() const override { return 2; }
    bool IsAvailable() const override;

    /// Also decides on status events and cycle starts.
    bool IsErrorShown() const { return IsElementEnabled(kMaster); }
    bool IsFrameOrPDUShown(const VFrReceiveMsgBase& event) const;

    static bool IsElementShown(const VEventFilter& filter, size_t index)
    {
        return filter.IsElementEnabled(kMaster) && filter.IsElementEnabled(index);
    }

private:
    explicit VFlexRayTraceEventFilter(bool pduStreaming);

    bool mbPDUStreaming;
};

/// Offers the filter to the host's trace windows. Only the first call does anything.
void QzInitFlexRayEventFilters();
