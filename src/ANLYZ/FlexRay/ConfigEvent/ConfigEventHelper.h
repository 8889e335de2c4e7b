#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"
#include "QzUtils/Types.h"

#include <string>

struct VSymbolListItem;

namespace VERudIva
{
class IDBNetwork;
class IFlexRayFrame;
class IFlexRayPDU;
} // namespace VERudIva

namespace VNsFlexRay
{

/// Neither "none" nor "any".
constexpr bool IsParticularChannel(uint16_t channel)
{
    return channel != 0 && channel != kAnyAppChannel;
}

namespace ConfigEventHelper
{

/// The channel of the network name or, without one, the one channel of the database network. Channel 1 when there
/// is no such channel.
HRESULT RetrieveAppChannel(const std::string& dbNetworkName, const std::string& networkName, VAppChannel& channel);

// Each gives null when the symbol denotes no such object.
const VERudIva::IDBNetwork* RetrieveFlexRayNetwork(const VSymbolListItem& symbol);
const VERudIva::IFlexRayFrame* RetrieveFlexRayFrame(const VSymbolListItem& symbol);
const VERudIva::IFlexRayPDU* RetrieveFlexRayPDU(const VSymbolListItem& symbol);

} // namespace ConfigEventHelper
} // namespace VNsFlexRay
