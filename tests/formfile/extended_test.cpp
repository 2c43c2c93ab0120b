/*
 * Checks the conversions between the 80-bit extended format, held as ten bytes, and double, int64
 * and long double. Values are built from a native number or from sign, exponent field and
 * significand, then read back through toLongDouble or compared with a value built the other way.
 * The tests start with the byte layout, go on to exact conversions and special values, and end
 * with encodings that have more than one reading. The expectations are long doubles, so they need
 * a platform where long double is this same format.
 */
#include "formfile/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace formfile;

namespace {

// The format stores the leading one of the significand, in bit 63, where a double leaves it
// implied. A normal number has it set; the odd encodings below come from leaving it clear, or from
// setting it with exponent 0.
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

} // namespace

TEST(Extended, FieldsComeFromTheLittleEndianBytes)
{
    // 1.5: significand C000000000000000, exponent 3FFF; negative sets bit 15 of bytes 8..9.
    const Extended value = Extended::fromParts(true, 0x3FFF, 0xC000000000000000);
    const std::array<std::uint8_t, 10> expected = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xBF};
    EXPECT_EQ(value.bytes, expected);
    EXPECT_EQ(value.significand(), 0xC000000000000000u);
    // The exponent field comes back without the sign: the last two bytes read BFFF, and 3FFF
    // remains once bit 15 is taken off.
    EXPECT_EQ(value.exponentField(), 0x3FFF);
    EXPECT_TRUE(value.signBit());
    EXPECT_EQ(value.toLongDouble(), -1.5L);
}

TEST(Extended, DoublesAndIntegersConvertExactly)
{
    struct Case { const char* name; Extended value; long double expected; };
    // A subnormal double is a normal number here, because the exponent reaches much lower, so its
    // bits must be shifted up to bit 63: the smallest, 2^-1074, gets the field 16383 - 1074 =
    // 15309. The magnitude of the least int64 is 2^63, which does not fit an int64 but does fit
    // the 64-bit significand.
    const Case cases[] = {
        {"one third", Extended::fromDouble(1.0 / 3), static_cast<long double>(1.0 / 3)},
        {"largest double", Extended::fromDouble(std::numeric_limits<double>::max()),
         static_cast<long double>(std::numeric_limits<double>::max())},
        {"smallest subnormal double", Extended::fromDouble(std::numeric_limits<double>::denorm_min()),
         std::ldexp(1.0L, -1074)},
        {"subnormal double", Extended::fromDouble(3 * std::numeric_limits<double>::denorm_min()),
         std::ldexp(3.0L, -1074)},
        {"int64 max", Extended::fromInt64(std::numeric_limits<std::int64_t>::max()), 9223372036854775807.0L},
        {"int64 min", Extended::fromInt64(std::numeric_limits<std::int64_t>::min()), -9223372036854775808.0L},
        {"minus one", Extended::fromInt64(-1), -1.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.toLongDouble(), c.expected);
        EXPECT_EQ(c.value, Extended::fromLongDouble(c.expected));
    }
}

TEST(Extended, SignedZerosInfinitiesAndNaNsKeepTheirPatterns)
{
    // As numbers -0.0 and 0.0 are equal, so the expected value is built from its parts with the
    // sign set.
    EXPECT_EQ(Extended::fromDouble(-0.0), Extended::fromParts(true, 0, 0));
    EXPECT_EQ(Extended::fromInt64(0), Extended::fromParts(false, 0, 0));
    EXPECT_EQ(Extended::fromDouble(-std::numeric_limits<double>::infinity()),
              Extended::fromParts(true, 0x7FFF, IntegerBit));
    const Extended nan = Extended::fromDouble(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nan.exponentField(), 0x7FFF);
    // The top fraction bit of the double's quiet NaN lands in bit 62, below the integer bit, which
    // gives C000000000000000.
    EXPECT_EQ(nan.significand(), 0xC000000000000000u);
    EXPECT_TRUE(nan.isNaN());
    EXPECT_TRUE(std::isnan(nan.toLongDouble()));
}

TEST(Extended, OddEncodingsNormaliseToTheirValue)
{
    struct Case { const char* name; Extended value; long double expected; };
    // The value is significand * 2^(field - 16383 - 63), whether or not the integer bit is set:
    // 2^62 with field 3FFF is 2^-1, one half. Field 0 counts as 1, so a pseudo-denormal is 2^63 *
    // 2^(1 - 16446) = 2^-16382. With the field all ones and the integer bit clear, the value is an
    // infinity whatever the other bits.
    const Case cases[] = {
        {"unnormal one half", Extended::fromParts(false, 0x3FFF, 0x4000000000000000), 0.5L},
        {"unnormal one", Extended::fromParts(false, 0x3FFF + 63, 1), 1.0L},
        {"unnormal zero", Extended::fromParts(true, 0x3FFF, 0), -0.0L},
        {"unnormal below the normal range", Extended::fromParts(false, 2, 1),
         std::ldexp(1.0L, 2 - 16383 - 63)},
        {"pseudo-denormal", Extended::fromParts(false, 0, IntegerBit), std::ldexp(1.0L, -16382)},
        {"80-bit subnormal", Extended::fromParts(false, 0, 1), std::numeric_limits<long double>::denorm_min()},
        {"pseudo-infinity", Extended::fromParts(false, 0x7FFF, 0), std::numeric_limits<long double>::infinity()},
        {"pseudo-NaN", Extended::fromParts(true, 0x7FFF, 1), -std::numeric_limits<long double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long double value = c.value.toLongDouble();
        EXPECT_EQ(value, c.expected);
        // -0.0L equals 0.0L, so the unnormal zero needs its sign checked separately.
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
    }
    const Extended pseudoNaN = Extended::fromParts(false, 0x7FFF, 0x4000000000000000);
    EXPECT_FALSE(pseudoNaN.isNaN());
    EXPECT_TRUE(pseudoNaN.isInfinity());
}
