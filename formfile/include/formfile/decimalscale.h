#pragma once
// The first step of rendering a float: its magnitude as an 18-digit decimal integer
// and a decimal exponent, rounded to nearest from the exact binary value.

#include <cstdint>

namespace formfile {

/// A magnitude of digits × 10^(exponent - 18), with 10^17 <= digits < 10^18, so that
/// 10^(exponent - 1) is at most the magnitude (before rounding to 18 digits).
struct Decimal18 {
    std::uint64_t digits = 0;
    int exponent = 0;
};

/// The magnitude significand × 2^binaryExponent (significand nonzero, not necessarily
/// normalised) rounded to nearest, ties to even, to 18 significant digits; a rounding
/// up to 10^18 gives 10^17 and one more in the exponent. Values from about 0.01
/// up to 2^128 are scaled in 128-bit integer arithmetic; others go through the
/// library's exact conversion of the host long double.
Decimal18 scaleToDecimal18(std::uint64_t significand, int binaryExponent) noexcept;

} // namespace formfile
