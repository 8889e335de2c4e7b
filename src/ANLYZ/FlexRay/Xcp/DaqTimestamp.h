#pragma once

#include <cstdint>
#include <span>

namespace NXcpOnFlx
{
enum class TickOperator : uint32_t
{
    kNone = 0,
    kMultiplication = 1,
    kDivision = 2,
};

struct TDaqTimestampFormat
{
    uint32_t mSize = 0; ///< bytes
    uint32_t mOffset = 0;
    bool mbMotorola = false;
    double mUnitNS = 0;
    uint32_t mTicks = 0;
    TickOperator mOperator = TickOperator::kNone;

    bool IsUsable() const;
};

/// Turns the wrapping time stamps of a slave into measurement time, counted from the frame of the first one.
class TDaqTimestamp
{
public:
    /// The format must be usable.
    explicit TDaqTimestamp(const TDaqTimestampFormat& format) : mFormat(format) {}

    /// A packet that ends before its time stamp does takes the time of its frame.
    int64_t Compute(int64_t frameTimeNS, std::span<const uint8_t> packet);

    /// The next time stamp is the first again.
    void Restart() { mbStarted = false; }

private:
    uint32_t ReadRaw(std::span<const uint8_t> field) const;

    TDaqTimestampFormat mFormat;
    int64_t mStartTimeNS = 0;
    uint64_t mLastRaw = 0;
    uint64_t mWrapTotal = 0;
    uint32_t mFirstRaw = 0;
    bool mbStarted = false;
};
} // namespace NXcpOnFlx
