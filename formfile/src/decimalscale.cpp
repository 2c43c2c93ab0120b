#include "formfile/decimalscale.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>

namespace formfile {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint64_t Pow10_17 = 100'000'000'000'000'000;
constexpr std::uint64_t Pow10_18 = 1'000'000'000'000'000'000;

// 10^0 to 10^38, all below 2^127.
constexpr std::array<UInt128, 39> Powers10 = [] {
    std::array<UInt128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr UInt128 AllOnes = ~UInt128{0};

// numerator / divisor rounded to nearest, ties to even; divisor below 2^127.
UInt128 divideRounded(UInt128 numerator, UInt128 divisor) noexcept
{
    UInt128 quotient = numerator / divisor;
    const UInt128 twiceRemainder = (numerator % divisor) * 2;
    if (twiceRemainder > divisor || (twiceRemainder == divisor && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}

// value × 2^binaryExponent rounded to nearest, ties to even, when it fits 128 bits.
std::optional<UInt128> shiftRounded(UInt128 value, int binaryExponent) noexcept
{
    if (binaryExponent >= 0) {
        if (binaryExponent >= 128 || value > (AllOnes >> binaryExponent))
            return std::nullopt;
        return value << binaryExponent;
    }
    if (binaryExponent <= -128)
        return std::nullopt;
    const int shift = -binaryExponent;
    const UInt128 half = UInt128{1} << (shift - 1);
    const UInt128 rest = value & ((half << 1) - 1);
    UInt128 quotient = value >> shift;
    if (rest > half || (rest == half && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}

// significand × 2^binaryExponent × 10^scale rounded to nearest, when the numerator
// and the divisor of that fraction fit 128 bits (scale from -38 to 19).
std::optional<UInt128> scaleExactly(std::uint64_t significand, int binaryExponent, int scale) noexcept
{
    if (scale < -38 || scale > 19)
        return std::nullopt;
    if (scale >= 0) // 10^19 × 2^64 stays below 2^128
        return shiftRounded(UInt128{significand} * Powers10[static_cast<std::size_t>(scale)], binaryExponent);
    UInt128 numerator = significand;
    UInt128 divisor = Powers10[static_cast<std::size_t>(-scale)];
    if (binaryExponent >= 0) {
        if (binaryExponent >= 128 || numerator > (AllOnes >> binaryExponent))
            return std::nullopt;
        numerator <<= binaryExponent;
    } else {
        // The divisor stays below 2^127, so twice a remainder cannot overflow.
        if (-binaryExponent >= 127 || divisor > (AllOnes >> (1 - binaryExponent)))
            return std::nullopt;
        divisor <<= -binaryExponent;
    }
    return divideRounded(numerator, divisor);
}

std::optional<Decimal18> scaleFast(std::uint64_t significand, int binaryExponent) noexcept
{
    const int topBit = 63 - std::countl_zero(significand) + binaryExponent;
    if (topBit < -200 || topBit > 200)
        return std::nullopt;
    // floor(topBit × log10 2) is the decimal exponent less one, or one short of it.
    int exponent = ((topBit * 1233) >> 12) + 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto scaled = scaleExactly(significand, binaryExponent, 18 - exponent);
        if (!scaled)
            return std::nullopt;
        if (*scaled < Pow10_18) {
            if (*scaled < Pow10_17)
                return std::nullopt; // the estimate was high; leave it to the exact path
            return Decimal18{static_cast<std::uint64_t>(*scaled), exponent};
        }
        if (*scaled == Pow10_18 && attempt == 1)
            return Decimal18{Pow10_17, exponent + 1};
        ++exponent;
    }
    return std::nullopt;
}

Decimal18 scaleByLibrary(std::uint64_t significand, int binaryExponent) noexcept
{
    // The host long double holds the value exactly; its scientific form with 17
    // decimals is the exactly rounded 18 significant digits.
    const long double value = std::ldexp(static_cast<long double>(significand), binaryExponent);
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17).ptr;
    Decimal18 result;
    for (const char* p = text; p != end && *p != 'e'; ++p)
        if (*p != '.')
            result.digits = result.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    const char* exponentStart = std::find(text, end, 'e') + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, end, result.exponent);
    ++result.exponent;
    return result;
}

} // namespace

Decimal18 scaleToDecimal18(std::uint64_t significand, int binaryExponent) noexcept
{
    if (const auto fast = scaleFast(significand, binaryExponent))
        return *fast;
    return scaleByLibrary(significand, binaryExponent);
}

} // namespace formfile
