#include "QzFrameworks/Trace/TraceProtocols.h"

#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Trace/TraceLineItem.h"

VTraceControlGlobalOptions& VTraceControlGlobalOptions::Instance()
{
    static VTraceControlGlobalOptions sOptions;
    return sOptions;
}

VBool VTraceColorsProtocol::GetDisplayAttributes(const VGeneralEvent& event, VTraceDisplayAttributes& attributes)
{
    const VAnlyzEventData* data = event.GetAnlyzData();
    if (!data || !data->mColors.mbValid)
        return kFalse;
    attributes.mFlags |= VTraceDisplayAttributes::kHasTextColor | VTraceDisplayAttributes::kHasBackgroundColor;
    attributes.mTextColor = data->mColors.mForeground;
    attributes.mBackgroundColor = data->mColors.mBackground;
    return kTrue;
}

VBool VEventCountersProtocol::GetTraceViewItem(const VGeneralEvent& event, VTraceControlLineItem& item)
{
    const VAnlyzEventData* data = event.GetAnlyzData();
    return data && data->mbEventCounterValid ? item.SetText(std::to_string(data->mEventCounter)) : item.SetNoItem();
}
