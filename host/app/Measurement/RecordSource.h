#pragma once

#include "QzFrameworks/Events/FlexRayRecords.h"

#include <variant>

/// A record as the bus or a log delivers it.
using TBusRecord = std::variant<VIFrReceiveMsg, VIFrStartCycle, VIFrStatus, VIFrError>;

inline const VIGeneralEvent& HeaderOf(const TBusRecord& record)
{
    return std::visit([](const VIGeneralEvent& header) -> const VIGeneralEvent& { return header; }, record);
}

class IRecordSource
{
public:
    virtual ~IRecordSource() = default;

    /// The next record, which the caller may change and which lasts until the next call. Null at the end.
    virtual TBusRecord* Next() = 0;
};
