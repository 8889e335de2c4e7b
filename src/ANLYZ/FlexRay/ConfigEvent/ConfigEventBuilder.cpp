/*
 * Builds the configuration objects that describe which FlexRay events are meant, from an
 * identifier, a database symbol, a received event or plain values. The main decision is between a
 * frame and a PDU: it is taken from the range of the identifier, from the symbol and its network,
 * or from the event itself. Frames and PDUs are constructed first and then filled by an Init that
 * fits the arguments, while the other objects get everything in their constructor. The caller owns
 * each result.
 */
#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventBuilder.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventHelper.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayFrame.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayPDU.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRaySimpleEvents.h"
#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "ANLYZ/PERSMSG/ConfigFlexRayNode.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzUtils/Text.h"
#include "VERudIvaUtils/DbLibUtils.h"

namespace VNsFlexRay::ConfigEventBuilder
{
namespace
{

constexpr uint32_t kNoSymbolId = 0xFFFFFFFF;

enum class Target
{
    kNone,
    kFrame,
    kPdu,
};

// The types of the arguments select the overload of Init. Two strings at the end name a database
// and a network, whereas a single number there is an application channel, which is why callers
// convert the channel to uint16_t first.
template <class Event, class... Arguments>
std::unique_ptr<Event> MakeAndInit(const Arguments&... arguments)
{
    auto event = std::make_unique<Event>();
    event->Init(arguments...);
    return event;
}

// Used by the two builders that take a slot and cycles as plain values. Objects made from a
// symbol, an identifier or an event keep the null frame setting that Init gives them.
std::unique_ptr<VConfigFlexRayFrame> WithNullFrames(std::unique_ptr<VConfigFlexRayFrame> frame)
{
    frame->SetNullFrame(kDontCare, false);
    return frame;
}

std::string OrEmpty(const char* name)
{
    // A std::string must not be constructed from a null pointer, so a missing name becomes an
    // empty one.
    return name ? name : "";
}

VAppChannel ChannelOf(const VGeneralEvent* event)
{
    return {event ? event->GetRecord()->mAppChannel : kAnyAppChannel, kFlexRayBusType};
}

bool NamesPdu(const VERudIva::IDBNetwork* network, std::string_view name)
{
    // Without a network or a name nothing can be looked up, and GetTarget then settles on a frame.
    if (!network || name.empty())
        return false;
    const auto objects = network->FindFramesAndPdus(name);
    // If several objects have the name, the first one found decides.
    return !objects.empty() && AsDbPdu(objects.front());
}

Target GetTarget(const VSymbolListItem& symbol)
{
    const VERudIva::IDBNetwork* network = ConfigEventHelper::RetrieveFlexRayNetwork(symbol);
    switch (symbol.mKind)
    {
    case VSymbolListItem::kFrame:
        // A frame symbol with an identifier stays a frame in every network. With identifier 0 only
        // its name is known, and in a FIBEX Plus network it is taken as a PDU.
        return symbol.mId == 0 && IsFibexPlusNetwork(network) ? Target::kPdu : Target::kFrame;
    case VSymbolListItem::kSignal:
        return IsFibexPlusNetwork(network) ? Target::kPdu : Target::kFrame;
    case VSymbolListItem::kNamedSymbol:
        return NamesPdu(network, TextOf(symbol.mSymbolName)) ? Target::kPdu : Target::kFrame;
    case VSymbolListItem::kPdu:
    case VSymbolListItem::kNamedPdu:
        return Target::kPdu;
    default:
        return Target::kNone;
    }
}

} // namespace

std::unique_ptr<VConfigEvent> CreateFlexRayConfigObject(uint32_t id, const VAppChannel& channel)
{
    // Frames and PDUs share one range of numbers: kFirstPduId itself is already a PDU.
    if (id < kFirstPduId)
        return MakeAndInit<VConfigFlexRayFrame>(id, channel.mChannel);
    // An identifier says nothing about the direction, so the PDU is set up for reception.
    return MakeAndInit<VConfigFlexRayPDU>(id, channel.mChannel, kDirectionRx);
}

std::unique_ptr<VConfigEvent> CreateFlexRayConfigObject(const VSymbolListItem* symbol)
{
    const Target target = symbol ? GetTarget(*symbol) : Target::kNone;
    // A null symbol and a symbol of another kind both end here, so callers must expect a null
    // result.
    if (target == Target::kNone)
        return nullptr;

    const std::string database(TextOf(symbol->mDbNetworkName));
    const std::string network(TextOf(symbol->mNetworkName));
    // These symbols are found by name, either because they have no usable identifier or because
    // their kind says so, even if an identifier is set. A signal with identifier 0 in a FIBEX Plus
    // network, for example, becomes a PDU with the symbol's name and node.
    if (symbol->mId == 0 || symbol->mId == kNoSymbolId || symbol->mKind == VSymbolListItem::kNamedSymbol ||
        symbol->mKind == VSymbolListItem::kNamedPdu)
    {
        const std::string name(TextOf(symbol->mSymbolName));
        const std::string node(TextOf(symbol->mNodeName));
        if (target == Target::kPdu)
            return MakeAndInit<VConfigFlexRayPDU>(name, node, database, network);
        return MakeAndInit<VConfigFlexRayFrame>(name, node, database, network);
    }

    if (target == Target::kPdu)
        return MakeAndInit<VConfigFlexRayPDU>(symbol->mId, database, network);
    // A frame's identifier packs slot, base cycle, repetition and sides into one number and has to
    // be taken apart, whereas the one of a PDU is passed on whole.
    const auto id = TFlexRaySymbolId::Unpack(symbol->mId);
    return MakeAndInit<VConfigFlexRayFrame>(id.mSlotId, id.mBaseCycle, id.mCycleRepetition, id.mChannelMask, database,
                                            network);
}

std::unique_ptr<VConfigEvent> CreateFlexRayConfigObject(const VFrReceiveMsgBase* event)
{
    // The event must not be null, unlike in the builders for error, status and cycle start. A PDU
    // takes over only identifier, channel and direction; a frame is given the whole event.
    if (event->IsPDU())
        return MakeAndInit<VConfigFlexRayPDU>(event->GetMessageID(), event->GetMsg().mAppChannel, event->GetDir());
    return MakeAndInit<VConfigFlexRayFrame>(event);
}

std::unique_ptr<VConfigFlexRayFrame> CreateFlexRayConfigFrameObject(int32_t slot, int32_t baseCycle, int32_t repetition,
                                                                    int32_t channelMask, int32_t channel)
{
    return WithNullFrames(
        MakeAndInit<VConfigFlexRayFrame>(slot, baseCycle, repetition, channelMask, static_cast<uint16_t>(channel)));
}

std::unique_ptr<VConfigFlexRayFrame> CreateFlexRayConfigFrameObject(int32_t slot, int32_t baseCycle, int32_t repetition,
                                                                    int32_t channelMask, const char* dbNetworkName,
                                                                    const char* networkName)
{
    return WithNullFrames(MakeAndInit<VConfigFlexRayFrame>(slot, baseCycle, repetition, channelMask,
                                                           OrEmpty(dbNetworkName), OrEmpty(networkName)));
}

std::unique_ptr<VConfigFlexRayPDU> CreateFlexRayConfigPDUObject(int32_t id, int32_t channel)
{
    return MakeAndInit<VConfigFlexRayPDU>(id, static_cast<uint16_t>(channel), kDirectionRx);
}

std::unique_ptr<VConfigFlexRayPDU> CreateFlexRayConfigPDUObject(int32_t id, const char* dbNetworkName,
                                                                const char* networkName)
{
    return MakeAndInit<VConfigFlexRayPDU>(id, OrEmpty(dbNetworkName), OrEmpty(networkName));
}

std::unique_ptr<VConfigFlexRayNode> CreateFlexRayConfigECUObject(const char* nodeName, const char* dbNetworkName,
                                                                 const char* networkName)
{
    VAppChannel channel;
    // The network name serves only to find the channel. The node itself is given the database name
    // and the channel.
    ConfigEventHelper::RetrieveAppChannel(OrEmpty(dbNetworkName), OrEmpty(networkName), channel);
    return std::make_unique<VConfigFlexRayNode>(OrEmpty(nodeName), OrEmpty(dbNetworkName), channel);
}

std::unique_ptr<VConfigFlexRayServiceType> CreateFlexRayConfigServiceTypeObject(int32_t serviceType, uint16_t channel)
{
    return std::make_unique<VConfigFlexRayServiceType>(serviceType, channel);
}

std::unique_ptr<VConfigEvent> CreateFlexRayConfigErrorEvent(const VFrError* event)
{
    // Only the channel is taken from the event, not which error it reports. A null event gives an
    // object for any channel, and the same holds for the status and cycle start builders below.
    return std::make_unique<VConfigFlexRayError>(ChannelOf(event));
}

std::unique_ptr<VConfigEvent> CreateFlexRayConfigStatusEvent(const VFrStatus* event)
{
    return std::make_unique<VConfigFlexRayStatus>(ChannelOf(event));
}

std::unique_ptr<VConfigEvent> CreateFlexRayConfigStartCycleEvent(const VFrStartCycle* event)
{
    return std::make_unique<VConfigFlexRayStartCycle>(ChannelOf(event));
}

std::unique_ptr<VConfigEvent> CreateFlexRayConfigFrameErrorEvent()
{
    return std::make_unique<VConfigFlexRayFrameError>();
}

} // namespace VNsFlexRay::ConfigEventBuilder
