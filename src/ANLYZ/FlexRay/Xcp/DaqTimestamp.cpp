/*
 * Extends a raw counter of one to four bytes to a running total and scales it to nanoseconds. The
 * state carries over from packet to packet, so these must come in order.
 */
#include "ANLYZ/FlexRay/Xcp/DaqTimestamp.h"

#include "QzUtils/Numbers.h"

#include <climits>

namespace NXcpOnFlx
{
// Zero ticks are refused only where they would be a divisor.
bool TDaqTimestampFormat::IsUsable() const
{
    return mSize >= 1 && mSize <= sizeof(uint32_t) && (mTicks != 0 || mOperator != TickOperator::kDivision);
}

int64_t TDaqTimestamp::Compute(int64_t frameTimeNS, std::span<const uint8_t> packet)
{
    if (packet.size() < uint64_t{mFormat.mOffset} + mFormat.mSize)
        return frameTimeNS;

    const uint32_t raw = ReadRaw(packet.subspan(mFormat.mOffset, mFormat.mSize));
    if (!mbStarted)
    {
        mStartTimeNS = frameTimeNS;
        mLastRaw = mFirstRaw = raw;
        mWrapTotal = 0;
        mbStarted = true;
    }
    // Counts one wrap at most per packet. With one byte, 250 followed by 5 adds 256, so 256 + 5 -
    // 250 gives 11 ticks.
    if (raw < mLastRaw)
        mWrapTotal += uint64_t{1} << CHAR_BIT * mFormat.mSize;
    mLastRaw = raw;

    // Unsigned, so that no value from the bus can cause an overflow.
    uint64_t elapsed = mWrapTotal + raw - mFirstRaw;
    if (mFormat.mOperator == TickOperator::kMultiplication)
        elapsed *= mFormat.mTicks;
    else if (mFormat.mOperator == TickOperator::kDivision)
        elapsed /= mFormat.mTicks;
    return DoubleToInteger<int64_t>(static_cast<double>(elapsed) * mFormat.mUnitNS + static_cast<double>(mStartTimeNS));
}

uint32_t TDaqTimestamp::ReadRaw(std::span<const uint8_t> field) const
{
    uint32_t raw = 0;
    for (size_t i = 0; i < field.size(); ++i)
        raw = raw << CHAR_BIT | field[mFormat.mbMotorola ? i : field.size() - 1 - i];
    return raw;
}
} // namespace NXcpOnFlx
