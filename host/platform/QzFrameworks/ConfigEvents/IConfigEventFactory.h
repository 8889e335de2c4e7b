#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"
#include "QzFrameworks/ConfigEvents/VConfigEvent.h"

class VConfigMessage;
struct VSymbolListItem;

/// Makes the configuration events of one bus system. Each operation gives null for what it cannot make.
class IConfigEventFactory
{
public:
    using TEventPtr = std::unique_ptr<VConfigEvent>;

    virtual TEventPtr CreateObject(const VSymbolListItem* symbol, const char* ownerName, bool quiet) = 0;
    /// From a text record whose tag has been read.
    virtual TEventPtr CreateObject(const std::string& tag, std::istream& stream, VConfEventOwnerInterface* owner,
                                   bool quiet) = 0;
    virtual TEventPtr CreateConfigEventFromConfigMessage(VConfigMessage* message, bool quiet) = 0;
    virtual TEventPtr CreateRawMessage(uint32_t id, const VAppChannel& channel, bool extendedId, bool quiet) = 0;
    virtual TEventPtr CreateRange(uint32_t lowId, uint32_t highId, const VAppChannel& channel, bool quiet) = 0;
    virtual TEventPtr CreateNode(const VAppChannel& channel, const std::string& nodeName, VConfigEvent::VDirFlags flags,
                                 bool quiet) = 0;

protected:
    ~IConfigEventFactory() = default;
};
