#pragma once

#include "QzFrameworks/ConfigEvents/MetaTypes.h"

class VConfigBusEvent;

// The rules for meta types that the configuration events share.

namespace VNsFlexRay
{

/// The FlexRay bounds of a meta type that the event has, else what the host says.
VConfigEventMetaTypeValues DescribeMetaType(const VConfigBusEvent& event, VConfigEventMetaType type);

/// Every meta type that the event has, but for its name, type and database name.
bool IsWriteableFrameMetaType(const VConfigBusEvent& event, VConfigEventMetaType type);

/// Sets the identifier from a number, or from a text in the number base that the user has chosen.
bool SetIdFromVariant(VConfigBusEvent& event, const VConfigEventMetaTypeVariant& value);

} // namespace VNsFlexRay
