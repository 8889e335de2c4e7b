#pragma once

#include "QzFrameworks/ConfigEvents/IConfigEventFactory.h"

class VFlexRayConfigEventFactory final : public IConfigEventFactory
{
public:
    VFlexRayConfigEventFactory();

    TEventPtr CreateObject(const VSymbolListItem* symbol, const char* ownerName, bool quiet) override;
    TEventPtr CreateObject(const std::string& tag, std::istream& stream, VConfEventOwnerInterface* owner,
                           bool quiet) override;
    TEventPtr CreateConfigEventFromConfigMessage(VConfigMessage*, bool) override { return nullptr; }
    TEventPtr CreateRawMessage(uint32_t id, const VAppChannel& channel, bool extendedId, bool quiet) override;
    TEventPtr CreateRange(uint32_t lowId, uint32_t highId, const VAppChannel& channel, bool quiet) override;
    /// The event's channel is the one of the node, not the one given.
    TEventPtr CreateNode(const VAppChannel& channel, const std::string& nodeName, VConfigEvent::VDirFlags flags,
                         bool quiet) override;
};
