#pragma once

#include "QzFrameworks/Database/NetworkDescription.h"
#include "app/Setup/JsonReader.h"

/// The signals of a frame or PDU of the given length.
std::vector<TSignalDescription> ReadSignals(const std::vector<VJsonValue>& values, uint32_t byteLength);
