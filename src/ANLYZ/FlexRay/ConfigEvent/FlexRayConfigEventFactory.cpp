#include "ANLYZ/FlexRay/ConfigEvent/FlexRayConfigEventFactory.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventBuilder.h"
#include "ANLYZ/FlexRay/ConfigEvent/FlexRayOldStream.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "ANLYZ/PERSMSG/ConfigFlexRayMessageRange.h"
#include "ANLYZ/PERSMSG/ConfigFlexRayNode.h"
#include "QzFrameworks/ConfigEvents/TextRecord.h"

using VNsFlexRay::ConfigEventBuilder::CreateFlexRayConfigObject;
using TEventPtr = IConfigEventFactory::TEventPtr;

VFlexRayConfigEventFactory::VFlexRayConfigEventFactory()
{
    QzAssertInitializedFlexRayDll();
}

TEventPtr VFlexRayConfigEventFactory::CreateObject(const VSymbolListItem* symbol, const char*, bool)
{
    return CreateFlexRayConfigObject(symbol);
}

TEventPtr VFlexRayConfigEventFactory::CreateObject(const std::string& tag, std::istream& stream,
                                                   VConfEventOwnerInterface* owner, bool)
{
    if (tag == VConfigEvent::sConfFlexRayMessageRange)
        return VConfigFlexRayMessageRange::CreateObject(stream, owner);
    if (tag == VConfigEvent::sConfFlexRayMsgEx || tag == VConfigEvent::sConfFlexRayV6Msg)
        return FlexRayOldStreamReader(stream, owner, tag == VConfigEvent::sConfFlexRayV6Msg);
    if (tag == VConfigEvent::sConfFlexRayNode)
        return TextRecord::ReadNew(std::make_unique<VConfigFlexRayNode>(), stream, owner);
    return nullptr;
}

TEventPtr VFlexRayConfigEventFactory::CreateRawMessage(uint32_t id, const VAppChannel& channel, bool, bool)
{
    return CreateFlexRayConfigObject(id, channel);
}

TEventPtr VFlexRayConfigEventFactory::CreateRange(uint32_t lowId, uint32_t highId, const VAppChannel& channel, bool)
{
    return std::make_unique<VConfigFlexRayMessageRange>(lowId, highId, channel);
}

TEventPtr VFlexRayConfigEventFactory::CreateNode(const VAppChannel&, const std::string& nodeName,
                                                 VConfigEvent::VDirFlags flags, bool)
{
    return std::make_unique<VConfigFlexRayNode>(nodeName, flags);
}
