/*
 * A statistics event with a default record of its own, no fields written as text, and an object
 * size that must stay 64 bytes.
 */
#include "ANLYZ/FlexRay/Events/FrStatistic.h"

#include "ANLYZ/FlexRay/Events/FrEventSupport.h"
#include "QzFrameworks/Trace/TraceString.h"

static_assert(sizeof(VFrStatistic) == 64);

VFrStatistic::VFrStatistic() : VFrEventBase(0)
{
    AdoptRecord(NSystemBuffer::MakeInEventMemory<VIFrStatistic>());
}

void VFrStatistic::CoerceToString(std::span<char> buffer, PrintMode, NumberBase, int64_t, bool) const
{
    PrepareBuff(buffer);
}

VEventClone VFrStatistic::DoClone() const
{
    return CloneIntoOneBlock(*this);
}
