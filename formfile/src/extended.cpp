/*
 * Converts between the stored ten-byte 80-bit extended form and doubles, 64-bit integers and the
 * host's long double. The accessors assemble the fields byte by byte, so they do not depend on the
 * host's byte order. Conversions from a double or an integer work out sign, exponent field and
 * significand and leave the packing to fromParts. The two long double conversions copy raw bytes
 * instead, which relies on the host sharing this layout; toLongDouble first rewrites non-canonical
 * encodings.
 */
#include "formfile/extended.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace formfile {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the host long double must be the 80-bit extended format");

namespace {

constexpr std::uint16_t ExponentBias = 16383;
constexpr std::uint16_t ExponentAllOnes = 0x7FFF;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

} // namespace

std::uint64_t Extended::significand() const noexcept
{
    std::uint64_t result = 0;
    for (int i = 7; i >= 0; --i)
        result = (result << 8) | bytes[static_cast<std::size_t>(i)];
    return result;
}

std::uint16_t Extended::exponentField() const noexcept
{
    return static_cast<std::uint16_t>((bytes[8] | (bytes[9] << 8)) & ExponentAllOnes);
}

bool Extended::signBit() const noexcept
{
    return (bytes[9] & 0x80) != 0;
}

// Needs the integer bit and at least one fraction bit. An all-ones exponent with the integer bit
// clear therefore counts as an infinity in isInfinity.
bool Extended::isNaN() const noexcept
{
    const std::uint64_t mantissa = significand();
    return exponentField() == ExponentAllOnes && (mantissa & IntegerBit) != 0 && (mantissa & ~IntegerBit) != 0;
}

bool Extended::isInfinity() const noexcept
{
    return exponentField() == ExponentAllOnes && !isNaN();
}

Extended Extended::fromParts(bool negative, std::uint16_t exponentField, std::uint64_t significand) noexcept
{
    Extended result;
    for (std::size_t i = 0; i < 8; ++i)
        result.bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    const unsigned top = (exponentField & ExponentAllOnes) | (negative ? 0x8000u : 0u);
    result.bytes[8] = static_cast<std::uint8_t>(top);
    result.bytes[9] = static_cast<std::uint8_t>(top >> 8);
    return result;
}

Extended Extended::fromDouble(double value) noexcept
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) // infinity keeps a lone integer bit, a NaN its payload
        return fromParts(negative, ExponentAllOnes, IntegerBit | (fraction << 11));
    if (exponent == 0) {
        if (fraction == 0)
            return fromParts(negative, 0, 0);
        // A subnormal double, fraction × 2^-1074, is a normal extended value.
        const int shift = std::countl_zero(fraction);
        // For the smallest double, fraction 1, the shift is 63 and the field is 16383 + 63 - 1074
        // - 63 = 15309, with just the integer bit set.
        return fromParts(negative, static_cast<std::uint16_t>(ExponentBias + 63 - 1074 - shift),
                         fraction << shift);
    }
    // Shifting by 11 moves the 52-bit fraction up against the integer bit, which a double leaves
    // implicit and this format stores.
    return fromParts(negative, static_cast<std::uint16_t>(exponent - 1023 + ExponentBias),
                     IntegerBit | (fraction << 11));
}

Extended Extended::fromInt64(std::int64_t value) noexcept
{
    if (value == 0)
        return fromParts(false, 0, 0);
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the most negative value exact.
    const std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(value) + 1
                                             : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    // The leading one must land on the integer bit: -5 has magnitude 5, shift 61, field 16385 and
    // significand 5 shifted left by 61.
    return fromParts(negative, static_cast<std::uint16_t>(ExponentBias + 63 - shift), magnitude << shift);
}

long double Extended::toLongDouble() const noexcept
{
    const bool negative = signBit();
    int exponent = exponentField();
    std::uint64_t mantissa = significand();
    if (isInfinity()) {
        mantissa = IntegerBit; // a NaN keeps its payload
    } else if (exponent == 0 && (mantissa & IntegerBit) != 0) {
        exponent = 1; // a pseudo-denormal has the value of exponent 1
    } else if (exponent != 0 && (mantissa & IntegerBit) == 0) {
        // An unnormal: shift the significand up while the exponent allows it; what
        // stays short of the integer bit at exponent 1 is a subnormal.
        const int shift = mantissa == 0 ? 0 : std::min(std::countl_zero(mantissa), exponent - 1);
        mantissa <<= shift;
        exponent -= shift;
        // Fields 0 and 1 have the same scale, so clearing the field keeps the value: field 3 with
        // significand 2^60 shifts by 2 to 2^62 at exponent 1 and is stored with field 0. A zero
        // significand also gets here and becomes a plain zero.
        if ((mantissa & IntegerBit) == 0)
            exponent = 0;
    }
    const Extended normal = fromParts(negative, static_cast<std::uint16_t>(exponent), mantissa);
    long double result = 0;
    std::memcpy(&result, normal.bytes.data(), normal.bytes.size());
    return result;
}

Extended Extended::fromLongDouble(long double value) noexcept
{
    Extended result;
    std::memcpy(result.bytes.data(), &value, result.bytes.size());
    return result;
}

} // namespace formfile
