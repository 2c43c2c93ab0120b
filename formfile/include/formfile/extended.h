#pragma once
// The 80-bit extended-precision float of vaExtended values, kept as its exact 10
// bytes: bytes 0..7 the significand with its explicit integer bit (bit 63), bytes 8
// and 9 the sign (bit 15) and the exponent biased by 16383 (bits 0..14).

#include <array>
#include <cstdint>

namespace formfile {

struct Extended {
    std::array<std::uint8_t, 10> bytes{};

    std::uint64_t significand() const noexcept;
    /// The 15-bit biased exponent field.
    std::uint16_t exponentField() const noexcept;
    bool signBit() const noexcept;
    /// Exponent field all ones with the integer bit and at least one other
    /// significand bit set.
    bool isNaN() const noexcept;
    /// Exponent field all ones and no NaN (pseudo-infinities and pseudo-NaNs included).
    bool isInfinity() const noexcept;

    static Extended fromParts(bool negative, std::uint16_t exponentField, std::uint64_t significand) noexcept;
    /// The exact value of a double or an integer up to 64 bits.
    static Extended fromDouble(double value) noexcept;
    static Extended fromInt64(std::int64_t value) noexcept;
    /// The value as a host long double (exact where the host's long double is the
    /// 80-bit format; unnormal encodings are normalised).
    long double toLongDouble() const noexcept;
    static Extended fromLongDouble(long double value) noexcept;

    friend bool operator==(const Extended&, const Extended&) = default;
};

} // namespace formfile
