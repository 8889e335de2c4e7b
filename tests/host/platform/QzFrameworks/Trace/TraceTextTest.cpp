/*
 * Checks the text that the trace shows for times, numbers, physical values and payloads. Expected
 * texts are either spelled out or taken from a printf form, and the last test compares thousands
 * of values with the C library's own output. The number base comes from the global gIsHex, which
 * tests switch in the middle and the fixture sets back.
 */
#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "QzUtils/Format.h"
#include "support/HostTest.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace
{
class TraceTextTest : public HostTest
{
protected:
    // gIsHex is global, so a test that ends with it set would change the base for the tests that
    // follow.
    ~TraceTextTest() override { gIsHex = false; }

    // Goes through a whole line item, so the flags and the global base take part as well as the
    // value.
    static std::string TextOf(const VVariant& value, uint32_t flags = 0)
    {
        VTraceControlLineItem item;
        item.mValue = value;
        item.mFlags = flags;
        return item.ToString();
    }

    /// What the C library prints, which knows nothing of the formatter that the module uses.
    static std::string Printed(const char* format, double value)
    {
        // Room for the 309 digits of the largest double before the point.
        char text[400];
        // snprintf returns the length that the full text needs, even if the buffer is shorter, so
        // the buffer must hold every result. The longest here has a sign, 309 digits, the point
        // and six decimals, 317 characters in all. A negative length means an error and becomes an
        // empty text.
        const int length = std::snprintf(text, sizeof text, format, value);
        return {text, static_cast<size_t>(std::max(length, 0))};
    }
};
} // namespace

TEST_F(TraceTextTest, TimesHaveSixDecimalsRoundedAsThePrintfFormDoes)
{
    EXPECT_EQ(FormatTime(0.0107), "0.010700");
    EXPECT_EQ(FormatTime(5.0000005001), "5.000001");
    EXPECT_EQ(FormatTime(5.0000004999), "5.000000");

    // Close to half a microsecond, where only the exact value of the double decides.
    const double inf = std::numeric_limits<double>::infinity();
    // Includes negative zero and small negative values, which keep their sign when they round to
    // zero, as well as infinities and NaNs of both signs.
    for (const double seconds : {0.0, -0.0, 1e-300, 0.0000005, 0.0000015, 2.5e-7, 0.1234565, 999999.9999995, 1e6,
                                 123456789.0000005, 1e300, -1.5, -0.0000004, inf, -inf, std::nan(""), -std::nan("")})
        EXPECT_EQ(FormatTime(seconds), Sprintf("%.6f", seconds)) << seconds;
    for (const int64_t microseconds : std::initializer_list<int64_t>{0, 1, 7, 10041, 1234567, 3999999999})
    {
        // 499, 500 and 501 nanoseconds lie around the rounding limit. With 10041 microseconds and
        // 500 nanoseconds the time is 0.0100415 s, and the nearest double decides whether it ends
        // in 41 or 42.
        for (const int64_t nanoseconds : std::initializer_list<int64_t>{0, 499, 500, 501, 999})
        {
            const double seconds = static_cast<double>(microseconds * 1000 + nanoseconds) / 1e9;
            EXPECT_EQ(FormatTime(seconds), Sprintf("%.6f", seconds)) << seconds;
        }
    }
}

TEST_F(TraceTextTest, NumbersAreShownInTheHostsBase)
{
    char buffer[64];
    VTraceString text(buffer);
    // A positive width aligns to the right and a negative one to the left. The width is a minimum:
    // 123 with width 2 keeps all three digits.
    text.AppendNumber(7, 2) << "|";
    text.AppendNumber(7, -3) << "|";
    text.AppendNumber(123, 2) << "|";
    text.AppendNumber(4294967295u) << "|";
    text.AppendNumber(5, 12) << "|";
    gIsHex = true;
    text.AppendNumber(0xAB, 3);
    EXPECT_EQ(text.View(), " 7|7  |123|4294967295|           5| AB");

    EXPECT_EQ(TextOf(VVariant(uint32_t{0xFFFFFFFF})), "FFFFFFFF");
    // kNumeric keeps the value decimal while the host shows hexadecimal, so 26 does not become 1A.
    EXPECT_EQ(TextOf(VVariant(uint32_t{26}), VTraceControlLineItem::kNumeric), "26");
    gIsHex = false;
    EXPECT_EQ(TextOf(VVariant(uint32_t{0xFFFFFFFF})), "4294967295");
    // The lowest value is written as a subtraction because 2147483648 does not fit an int and the
    // minus sign is applied afterwards. The same holds for the 64-bit value below.
    EXPECT_EQ(TextOf(VVariant(int32_t{-2147483647 - 1})), "-2147483648");
    EXPECT_EQ(TextOf(VVariant(int64_t{-9223372036854775807 - 1})), "-9223372036854775808");
}

TEST_F(TraceTextTest, PhysicalValuesHaveTenSignificantDigits)
{
    EXPECT_EQ(TextOf(VVariant(2150.25)), "2150.25");
    EXPECT_EQ(TextOf(VVariant(-1.28e-05)), "-1.28e-05");
    EXPECT_EQ(TextOf(VVariant(1.0 / 3)), "0.3333333333");
    // Ten digits give 1.234567890e+10, and the final zero is dropped. The exponent appears because
    // 10 is not below the precision of ten.
    EXPECT_EQ(TextOf(VVariant(12345678901.0)), "1.23456789e+10");
    // 9999999999.5 rounds up to an eleventh digit and so changes to 1e+10. 0.0001 is the smallest
    // power of ten shown without an exponent, and 1e-5 is just below it.
    for (const double value : {0.0, -0.0, 80.12, 0.1 * 3, 9999999999.5, 1e-5, 0.0001, 123456.78901234, -1e300,
                               std::numeric_limits<double>::denorm_min(), std::nan(""), -std::nan(""), -HUGE_VAL})
        EXPECT_EQ(TextOf(VVariant(value)), Sprintf("%.10g", value)) << value;
}

TEST_F(TraceTextTest, PayloadsAreShownInTheHostsBaseOrAsCharacters)
{
    VTraceControlLineItem item;
    const uint8_t bytes[] = {0x00, 0x41, 0x7E, 0x7F, 0xFF};
    item.SetBytes(bytes);
    // Decimal bytes are padded to three characters and hexadecimal ones to two digits, so the
    // columns line up.
    EXPECT_EQ(item.ToString(), "  0  65 126 127 255");
    gIsHex = true;
    EXPECT_EQ(item.ToString(), "00 41 7E 7F FF");
    // gIsHex is still set, so this also shows that the text flag goes before the base. 0x00, 0x7F
    // and 0xFF have no printable character and become points.
    item.mFlags |= VTraceControlLineItem::kBytesAsText;
    EXPECT_EQ(item.ToString(), ".A~..");
}

TEST_F(TraceTextTest, NumbersOfAnyMagnitudeHaveTheDigitsOfThePrintfForms)
{
    // Values as signals give them, powers of ten and their neighbours, and values that end in about half a unit of
    // the tenth digit.
    std::vector<double> values;
    // The step of 337 spreads 416 raw values over the range, and each is scaled by eight factors
    // and moved by an offset of -40, as signal conversions do.
    for (int64_t raw = -70000; raw <= 70000; raw += 337)
    {
        for (const double factor : {1.0, 0.1, 0.25, 0.001, 0.025, 1e-7, 3.3, 1e7})
            values.push_back(static_cast<double>(raw) * factor - 40);
    }
    for (double power = 1e-7; power < 1e12; power *= 10)
    {
        // The neighbouring doubles on both sides of a power test where the exponent changes. The
        // factor 9.9999999995 lies at the point where ten digits round up to the next power, and
        // 9.9999999994 just below it.
        for (const double near : {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300), power * 9.9999999995,
                                  power * 1.00000000005, power * 1.2345678905, power * 9.9999999994})
        {
            values.push_back(near);
            values.push_back(-near);
        }
    }
    // The ends of the range, and the subnormals, which have fewer digits of their own.
    using TLimits = std::numeric_limits<double>;
    // TLimits::min() is the smallest normal double, so a third of it and the double just below it
    // are subnormal.
    for (const double edge : {0.0, TLimits::denorm_min(), 3 * TLimits::denorm_min(), TLimits::min() / 3,
                              std::nextafter(TLimits::min(), 0.0), TLimits::min(), 1e-300, 1e300, 1.5e308,
                              TLimits::max(), TLimits::infinity()})
    {
        values.push_back(edge);
        values.push_back(-edge);
    }
    // Doubles of every magnitude, of the magnitudes that the ten digits show without an exponent, and times in whole
    // nanoseconds, some of them half a microsecond, from a fixed seed.
    std::mt19937_64 random(25);
    std::uniform_real_distribution<double> mantissa(-2.0, 2.0);
    std::uniform_int_distribution<int> exponent(-50, 50);
    constexpr double kNanosecondsPerSecond = 1e9;
    constexpr uint64_t kHalfMicrosecond = 500;
    for (int index = 0; index < 20000; ++index)
    {
        // Random bits reach every kind of double, including NaNs, infinities and subnormals.
        values.push_back(std::bit_cast<double>(random()));
        values.push_back(std::ldexp(mantissa(random), exponent(random)));
        // The shift leaves 56 bits of nanoseconds, which is up to about 72 million seconds.
        values.push_back(static_cast<double>(random() >> 8) / kNanosecondsPerSecond);
        // The shift leaves 40 bits, so the product with 500 stays below 2^53 and converts exactly.
        // Odd factors end in half a microsecond, where rounding to six decimals is hardest.
        values.push_back(static_cast<double>((random() >> 24) * kHalfMicrosecond) / kNanosecondsPerSecond);
    }
    for (const double value : values)
    {
        // Each value goes through both forms, so physical values are also tried as times and times
        // as physical values. Comparing texts also works for NaN, which is not equal to itself as
        // a number.
        EXPECT_EQ(TextOf(VVariant(value)), Printed("%.10g", value)) << value;
        EXPECT_EQ(FormatTime(value), Printed("%.6f", value)) << value;
    }
}
