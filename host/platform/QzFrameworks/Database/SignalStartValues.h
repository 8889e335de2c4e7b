#pragma once

#include "QzFrameworks/Database/VERudIva.h"

/// Which of its definitions of a signal the host is to use.
enum class SignalDefinitionType : int32_t
{
    kFlexRay = 5,
};

/// Writes the start value of every active signal of the object, and of the PDUs of a frame, that lies inside the
/// data; other bits stay. 0, or 1 without an object.
int32_t SetSignalStartValues(const VERudIva::IFrameOrPDU* object, SignalDefinitionType type, std::span<uint8_t> data);
