#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventHelper.h"

#include "QzFrameworks/Database/NetworkNames.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzUtils/Text.h"
#include "VERudIvaUtils/DbLibUtils.h"

using namespace VERudIva;

namespace VNsFlexRay::ConfigEventHelper
{

HRESULT RetrieveAppChannel(const std::string& dbNetworkName, const std::string& networkName, VAppChannel& channel)
{
    channel = {1, kFlexRayBusType};
    if (!networkName.empty())
    {
        const bool found = NetworkNames::GetAppChannel(networkName, channel) >= S_OK;
        return found && channel.mBusType == kFlexRayBusType ? S_OK : E_FAIL;
    }

    const VAppChannel mapped = gDBLibManager.GetAppChannelMapping(dbNetworkName).GetAppChannel();
    if (!IsParticularChannel(mapped.mChannel))
        return E_FAIL;
    channel = mapped;
    return S_OK;
}

const IDBNetwork* RetrieveFlexRayNetwork(const VSymbolListItem& symbol)
{
    return AsDbNetwork(gDBLibManager.GetDBNetwork(TextOf(symbol.mDbNetworkName)));
}

const IFlexRayFrame* RetrieveFlexRayFrame(const VSymbolListItem& symbol)
{
    const IDBNetwork* network = RetrieveFlexRayNetwork(symbol);
    if (!network || symbol.mKind != VSymbolListItem::kFrame)
        return nullptr;
    const auto id = TFlexRaySymbolId::Unpack(symbol.mId);
    return network->FindFrame(static_cast<int32_t>(id.mSlotId), id.mBaseCycle, id.mCycleRepetition, id.mChannelMask);
}

const IFlexRayPDU* RetrieveFlexRayPDU(const VSymbolListItem& symbol)
{
    const IDBNetwork* network = RetrieveFlexRayNetwork(symbol);
    return network && symbol.mKind == VSymbolListItem::kPdu ? network->FindPdu(symbol.mId) : nullptr;
}

} // namespace VNsFlexRay::ConfigEventHelper
