#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayBusObject.h"

#include "ANLYZ/FlexRay/ConfigEvent/FlexRayMetaTypes.h"
#include "ANLYZ/FlexRay/ConfigEvent/Placeholder.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"

#include <utility>

VConfigEventMetaTypeValues VConfigFlexRayBusObject::GetMetaTypeValues(VConfigEventMetaType type) const
{
    return VNsFlexRay::DescribeMetaType(*this, type);
}

bool VConfigFlexRayBusObject::SetDirFlags(VDirFlags flags, bool notify)
{
    const bool changed = std::exchange(mDirections, flags) != flags;
    if (notify)
        NotifyObservers();
    return changed;
}

bool VConfigFlexRayBusObject::HasDirectionOf(const VIFrReceiveMsg& record) const
{
    return (mDirections & ToDirFlags(record.mDirection)) != 0;
}

void VConfigFlexRayBusObject::SetDirectionOfRecord(VDirMask direction)
{
    mDirections = direction == kDirectionTx ? kTX : kRX;
}

std::unique_ptr<VFrReceiveMsg> VConfigFlexRayBusObject::CreatePlaceholder(int32_t channelMask) const
{
    auto event = VNsFlexRay::MakePlaceholder<VFrReceiveMsg>(GetChannel());
    if (!event)
        return nullptr;
    VIFrReceiveMsg& record = event->GetMsg();
    record.mDirection = mDirections == kTX ? kDirectionTx : mDirections == kTXRQ ? kDirectionTxRq : kDirectionRx;
    record.mChannelMask = static_cast<uint8_t>(channelMask | VIGeneralEvent::kPlaceholderBit);
    record.SetFlag(kFrNullFrame | kFrError, false);
    record.SetFlag(kFrDataValid, true);
    return event;
}
