#include "QzFrameworks/Database/SignalStartValues.h"

#include <algorithm>

using namespace VERudIva;

namespace
{

void SetOwnStartValues(const IFrameOrPDU& object, std::span<uint8_t> data)
{
    data = data.first(std::min<size_t>(data.size(), object.GetByteLength()));

    // The multiplexor goes first: it decides which of the others are active.
    if (const IDBSignal* multiplexor = object.GetMultiplexor())
        multiplexor->SetRawValue(data, multiplexor->GetStartValue());
    for (const IDBSignal* signal : object.GetSignals())
        if (signal->IsActive(data))
            signal->SetRawValue(data, signal->GetStartValue());
}

} // namespace

int32_t SetSignalStartValues(const IFrameOrPDU* object, SignalDefinitionType, std::span<uint8_t> data)
{
    if (!object)
        return 1;

    SetOwnStartValues(*object, data);
    if (object->IsKindOf(kKindFrame))
        for (const TPduPlacement& placement : object->GetPlacements())
            if (const size_t offset = placement.mStartBit / 8; offset < data.size())
                SetOwnStartValues(*placement.mPdu, data.subspan(offset));
    return 0;
}
