#pragma once

#include "QzFrameworks/Database/NetworkDescription.h"
#include "app/Setup/JsonReader.h"

/// A network that a bus could carry: every name is known, everything fits, and no two frames share a slot.
TNetworkDescription ReadNetwork(const VJsonValue& value, uint16_t channelCount, VUniqueNames& networkNames);
