#include "QzFrameworks/Trace/SublineBuilder.h"

#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "QzUtils/Format.h"

#include <algorithm>

VBool VTraceControlSublineBuilder::GetItem(uint32_t row, SublineColumn column, VTraceControlLineItem& item) const
{
    if (row >= GetRowCount())
        return kFalse;
    const size_t offset = row * mBytesPerRow;
    if (column == SublineColumn::kName)
        return item.SetText(Sprintf(gIsHex ? "%03X:" : "%03u:", offset));
    if (column == SublineColumn::kValue)
        return item.SetBytes(mData.subspan(offset, std::min(mBytesPerRow, mData.size() - offset)));
    return kFalse;
}

VBool VTraceControlSublineBuilder::GetDisplayAttributes(uint32_t row, VTraceDisplayAttributes& attributes) const
{
    if (row >= GetRowCount())
        return kFalse;
    attributes.SetStyle(TraceStyle::kRawData);
    return kTrue;
}
