// A configuration event, as a text record and as an archive: read, shown, matched and written again.

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzFrameworks/ConfigEvents/VConfigEvent.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "support/EventProbe.h"
#include "support/FuzzHost.h"

#include <sstream>

namespace
{
// Last value that Show asks for, inclusive: a meta type placed after it in the enumeration is not
// reached until this constant moves.
constexpr VConfigEventMetaType kLastMetaType = VConfigEventMetaType::sFlexRayPduUpdateBit;

// Drops what the getters return; the point is that each call gets through whatever the input made
// of the object.
void Show(const VConfigEvent& config)
{
    std::string node;
    config.GetNodeName(node);
    config.GetName();
    config.GetType();
    config.GetIdString();
    for (uint32_t index = 0; index <= static_cast<uint32_t>(kLastMetaType); ++index)
    {
        const VConfigEventMetaType type{index};
        config.Get(type);
        config.GetMetaTypeValues(type);
    }
}

void Match(const VConfigEvent& config, const VGeneralEvent& event)
{
    config.IsEventConfigured(event, true);
    config.GetIdRelation(&event);
}

void Write(const VConfigEvent& config)
{
    using enum TextRecordVersion;
    std::ostringstream text;
    config.WriteToStream(text);
    // The versions are written one behind the other into the same stream, and nothing reads the
    // text back.
    for (const TextRecordVersion version : {k50, k51, k52, k60, k61, k70, k71})
        config.WriteTextRecord(text, version);
}

// Null is accepted, so the result of either reader can be passed in unchecked.
void Probe(const std::unique_ptr<VConfigEvent>& config)
{
    if (!config)
        return;
    Show(*config);
    Write(*config);
    config->Compare(*config->Clone());

    // This frame is the same for every input, so the configuration is matched against an event it
    // did not make. The placeholder below is one it makes itself, and may be null.
    VIFrReceiveMsg record;
    record.mAppChannel = record.mMessageId = record.mChannelMask = 1;
    Match(*config, VFrReceiveMsg(&record, nullptr));
    if (const std::unique_ptr<VGeneralEvent> placeholder = config->CreateVGeneralEvent())
    {
        Match(*config, *placeholder);
        ProbeEvent(*placeholder);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApplication();
    const std::string text = AsText(data, size);

    std::istringstream record(text);
    Probe(VConfigEvent::CreateObject(record, nullptr, false));

    TPersistentPtr object = VPersistency::ReadFromString(text);
    Probe(TakeAs<VConfigEvent>(object));
    return 0;
}
