#include "QzFrameworks/Database/DbSignal.h"

#include "QzUtils/Units.h"

#include <algorithm>
#include <stdexcept>

using namespace VERudIva;

namespace
{

constexpr uint32_t kMaxBitLength = 64;

/// Turns a bit position into one that counts each byte from its top bit, and back.
size_t MirrorInByte(size_t position)
{
    return position ^ 7;
}

} // namespace

VDbSignal::VDbSignal(const TSignalDescription& description) : mDescription(description)
{
    if (description.mBitLength == 0 || description.mBitLength > kMaxBitLength)
        throw std::invalid_argument("signal " + description.mName + " must have 1 to 64 bits");
}

size_t VDbSignal::PositionOfBit(uint32_t significance) const
{
    if (!mDescription.mbBigEndian)
        return size_t{mDescription.mStartBit} + significance;
    return MirrorInByte(MirrorInByte(mDescription.mStartBit) + (mDescription.mBitLength - 1 - significance));
}

size_t VDbSignal::GetLastByte() const
{
    return PositionOfBit(mDescription.mbBigEndian ? 0 : mDescription.mBitLength - 1) / kBitsPerByte;
}

bool VDbSignal::IsActive(std::span<const uint8_t> data) const
{
    if (GetLastByte() >= data.size())
        return false;
    if (!mDescription.mMultiplexValue)
        return true;
    return mMultiplexor && mMultiplexor->GetRawValue(data) == mDescription.mMultiplexValue;
}

std::optional<int64_t> VDbSignal::GetRawValue(std::span<const uint8_t> data) const
{
    if (GetLastByte() >= data.size())
        return std::nullopt;

    uint64_t value = 0;
    for (uint32_t bit = 0; bit < mDescription.mBitLength; ++bit)
    {
        const size_t position = PositionOfBit(bit);
        value |= (uint64_t{data[position / kBitsPerByte]} >> position % kBitsPerByte & 1) << bit;
    }
    const uint32_t unused = mDescription.mbSigned ? kMaxBitLength - mDescription.mBitLength : 0;
    return static_cast<int64_t>(value << unused) >> unused;
}

bool VDbSignal::SetRawValue(std::span<uint8_t> data, int64_t raw) const
{
    if (GetLastByte() >= data.size())
        return false;

    for (uint32_t bit = 0; bit < mDescription.mBitLength; ++bit)
    {
        const size_t position = PositionOfBit(bit);
        const unsigned mask = 1U << position % kBitsPerByte;
        uint8_t& byte = data[position / kBitsPerByte];
        byte = static_cast<uint8_t>((raw >> bit & 1) ? byte | mask : byte & ~mask);
    }
    return true;
}

double VDbSignal::ToPhysical(int64_t raw) const
{
    const double value = IsSigned() ? static_cast<double>(raw) : static_cast<double>(static_cast<uint64_t>(raw));
    return value * mDescription.mFactor + mDescription.mOffset;
}

const std::string* VDbSignal::FindValueName(int64_t raw) const
{
    const auto found = mDescription.mValueNames.find(raw);
    return found == mDescription.mValueNames.end() ? nullptr : &found->second;
}

VDbSignalList::VDbSignalList(const std::vector<TSignalDescription>& descriptions)
    : mSignals(descriptions.begin(), descriptions.end())
{
    const auto multiplexor = std::ranges::find_if(mSignals, &VDbSignal::IsMultiplexor);
    if (multiplexor != mSignals.end())
        mMultiplexor = &*multiplexor;

    for (VDbSignal& signal : mSignals)
    {
        signal.SetMultiplexor(mMultiplexor);
        mAsListed.push_back(&signal);
    }
    mByName = mByPosition = mAsListed;
    std::ranges::sort(mByName, {}, &IDBSignal::GetName);
    // Multiplexed signals share positions; their addresses keep them as listed.
    std::ranges::sort(mByPosition, {},
                      [](const IDBSignal* signal) { return std::pair(signal->GetStartBit(), signal); });
}

TCollection<IDBSignal> VDbSignalList::Get(int32_t order) const
{
    return order == kSignalsByName ? mByName : order == kSignalsByPosition ? mByPosition : mAsListed;
}
