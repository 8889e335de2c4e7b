#include "app/Setup/SignalReader.h"

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Database/DbSignal.h"
#include "QzUtils/Units.h"

#include <algorithm>

namespace
{

constexpr uint32_t kMaxBits = 64;
constexpr TJsonChoice kByteOrders[] = {{"little", false}, {"big", true}};

/// A raw value that the signal can hold.
int64_t ReadRawValue(const VJsonValue& value, const TSignalDescription& signal)
{
    const uint32_t magnitudeBits = std::min(signal.mBitLength - (signal.mbSigned ? 1 : 0), kMaxBits - 1);
    const auto max = static_cast<int64_t>((uint64_t{1} << magnitudeBits) - 1);
    return value.AsInteger(signal.mbSigned ? -max - 1 : 0, max);
}

void ReadValueName(const VJsonValue& value, TSignalDescription& signal)
{
    VJsonObject object(value);
    const VJsonValue raw = object.Get("raw");
    if (!signal.mValueNames.emplace(ReadRawValue(raw, signal), object.Get("text").AsText()).second)
        raw.Fail("this value has a text already");
    object.RejectUnknownKeys();
}

/// `multiplexor` is the one in front of this signal, or null.
TSignalDescription ReadSignal(const VJsonValue& value, uint32_t byteLength, const TSignalDescription* multiplexor,
                              VUniqueNames& names)
{
    VJsonObject object(value);
    TSignalDescription signal{.mName = names.Add(object.Get("name"))};
    signal.mStartBit = object.Get("startBit").AsInteger(0, kMaxPayloadBytes * kBitsPerByte - 1);
    signal.mBitLength = object.Get("bits").AsInteger(1, kMaxBits);
    object.Read("byteOrder", signal.mbBigEndian, kByteOrders);
    object.Read("signed", signal.mbSigned);
    object.Read("factor", signal.mFactor);
    object.Read("offset", signal.mOffset);
    object.Read("unit", signal.mUnit);
    object.Read("comment", signal.mComment);
    object.Read("multiplexor", signal.mbMultiplexor);
    if (const auto startValue = object.Find("startValue"))
        signal.mStartValue = ReadRawValue(*startValue, signal);
    for (const VJsonValue& name : object.Elements("values"))
        ReadValueName(name, signal);
    if (const auto multiplexValue = object.Find("multiplexValue"))
    {
        if (!multiplexor)
            multiplexValue->Fail("no multiplexor is listed in front of this signal");
        signal.mMultiplexValue = ReadRawValue(*multiplexValue, *multiplexor);
    }
    object.RejectUnknownKeys();

    if (signal.mbMultiplexor && multiplexor)
        object.Fail("there is already a multiplexor");
    if (VDbSignal(signal).GetLastByte() >= byteLength)
        object.Fail("the signal does not fit into " + std::to_string(byteLength) + " bytes");
    return signal;
}

} // namespace

std::vector<TSignalDescription> ReadSignals(const std::vector<VJsonValue>& values, uint32_t byteLength)
{
    std::vector<TSignalDescription> signals;
    std::optional<TSignalDescription> multiplexor;
    VUniqueNames names("signal");
    for (const VJsonValue& value : values)
    {
        signals.push_back(ReadSignal(value, byteLength, multiplexor ? &*multiplexor : nullptr, names));
        if (signals.back().mbMultiplexor)
            multiplexor = signals.back();
    }
    return signals;
}
