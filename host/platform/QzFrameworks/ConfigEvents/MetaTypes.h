#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

/// A typed property of a configuration event.
enum class VConfigEventMetaType : uint32_t
{
    sId = 0,
    sName = 1,
    sType = 2,
    sDlc = 3,
    sChannel = 4,
    sDirection = 5,
    sChannelMask = 10,
    sDatabaseName = 20,
    sBusType = 22,
    sCycle = 23,
    sNM = 24,
    sSync = 25,
    sReserved = 26,
    sFr_FrameState = 28,
    sCycleRep = 29,
    sNullFrame = 30,
    sStartup = 31,
    sFlexRayPduUpdateBit = 42,
};

class VConfigEventMetaTypeSet
{
public:
    VConfigEventMetaTypeSet(std::initializer_list<VConfigEventMetaType> types)
    {
        for (const VConfigEventMetaType type : types)
            mTypes.set(static_cast<size_t>(type));
    }

    bool Contains(VConfigEventMetaType type) const
    {
        const auto index = static_cast<size_t>(type);
        return index < mTypes.size() && mTypes[index];
    }

private:
    std::bitset<72> mTypes;
};

/// The value of a meta type. Each accessor gives null for a value of another kind.
class VConfigEventMetaTypeVariant
{
public:
    struct TRange
    {
        uint32_t mLow;
        uint32_t mHigh;

        bool operator==(const TRange&) const = default;
    };

    VConfigEventMetaTypeVariant() = default;
    VConfigEventMetaTypeVariant(int32_t value) : mValue(value) {}
    VConfigEventMetaTypeVariant(std::string text) : mValue(std::move(text)) {}
    VConfigEventMetaTypeVariant(TRange range) : mValue(range) {}

    bool IsEmpty() const { return mValue.index() == 0; }
    const int32_t* GetInteger() const { return std::get_if<int32_t>(&mValue); }
    const std::string* GetString() const { return std::get_if<std::string>(&mValue); }
    const TRange* GetRange() const { return std::get_if<TRange>(&mValue); }

    /// 0 unless it is an integer.
    int32_t AsLong() const { return GetInteger() ? *GetInteger() : 0; }
    /// Empty unless it is a string.
    std::string AsText() const { return GetString() ? *GetString() : std::string(); }

    bool operator==(const VConfigEventMetaTypeVariant&) const = default;

private:
    std::variant<std::monostate, int32_t, std::string, TRange> mValue;
};

/// The values that a meta type can take.
struct VConfigEventMetaTypeValues
{
    enum Kind : int32_t
    {
        kRange = 0,
        kNoRange = 1, ///< for flags, `mMinimum` holds those that exist
    };

    static constexpr VConfigEventMetaTypeValues Range(int32_t minimum, int32_t maximum)
    {
        return {minimum, maximum, kRange};
    }
    static constexpr VConfigEventMetaTypeValues Flags(int32_t flags) { return {flags, 0, kNoRange}; }

    constexpr bool Admits(int32_t value) const { return mKind != kRange || (value >= mMinimum && value <= mMaximum); }
    bool operator==(const VConfigEventMetaTypeValues&) const = default;

    int32_t mMinimum = 0;
    int32_t mMaximum = 0;
    Kind mKind = kNoRange;
    int32_t mWildcard = -1;
};
