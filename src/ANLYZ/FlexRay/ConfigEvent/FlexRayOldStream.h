#pragma once

#include "QzFrameworks/ConfigEvents/VConfigEvent.h"

// Frame and PDU events have no text record of their own: they are stored as the older message event.

/// Writes nothing for an event of another kind.
void FlexRayOldStreamWriter(const VConfigEvent& event, std::ostream& stream, TextRecordVersion version);

/// The frame or PDU event of a message record whose tag has been read; null when the record is broken.
std::unique_ptr<VConfigEvent> FlexRayOldStreamReader(std::istream& stream, VConfEventOwnerInterface* owner,
                                                     bool isV6Record);
