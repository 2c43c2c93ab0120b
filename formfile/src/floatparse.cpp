#include "formfile/floatformat.h"
#include "formfile/textcodec.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

namespace formfile {

namespace {

enum class NumberKind { Finite, Infinity, NaN };

// A number read from text: digits × 10^exponent, digits without leading or
// trailing zeros (empty for zero).
struct DecimalNumber {
    NumberKind kind = NumberKind::Finite;
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// Beyond this many decimal places every format overflows or underflows.
constexpr std::int64_t ExponentCap = 100'000;
// Exponents written in the text saturate here, far beyond any count of digits.
constexpr std::int64_t ExponentSaturation = 1'000'000'000'000'000;

bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// The mantissa: digits with an optional fraction; at least one digit.
bool scanMantissa(std::string_view text, std::size_t& pos, DecimalNumber& number)
{
    std::size_t digitsSeen = 0;
    bool inFraction = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!isDigit(c))
            break;
        ++digitsSeen;
        if (c != '0' || !number.digits.empty())
            number.digits += c;
        if (inFraction)
            --number.exponent;
    }
    return digitsSeen > 0;
}

// The exponent part, saturated far beyond every format's range.
bool scanExponent(std::string_view text, std::size_t& pos, DecimalNumber& number)
{
    if (pos == text.size() || (text[pos] != 'E' && text[pos] != 'e'))
        return true;
    ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    if (pos == text.size() || !isDigit(text[pos]))
        return false;
    std::int64_t value = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        value = std::min<std::int64_t>(value * 10 + (text[pos] - '0'), ExponentSaturation);
    number.exponent += negative ? -value : value;
    return true;
}

std::optional<DecimalNumber> scanNumber(std::string_view text)
{
    DecimalNumber number;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        number.negative = text[pos++] == '-';
    const std::string_view rest = text.substr(pos);
    if (equalsIgnoringAsciiCase(rest, "INF") || equalsIgnoringAsciiCase(rest, "NAN")) {
        number.kind = equalsIgnoringAsciiCase(rest, "INF") ? NumberKind::Infinity : NumberKind::NaN;
        return number;
    }
    if (!scanMantissa(text, pos, number) || !scanExponent(text, pos, number) || pos != text.size())
        return std::nullopt;
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
        ++number.exponent;
    }
    return number;
}

template <class Float>
Float convertText(const std::string& text)
{
    if constexpr (std::is_same_v<Float, float>)
        return std::strtof(text.c_str(), nullptr);
    else if constexpr (std::is_same_v<Float, double>)
        return std::strtod(text.c_str(), nullptr);
    else
        return std::strtold(text.c_str(), nullptr);
}

// digits × 10^(exponent - shift) rounded once to the format. The text has no
// decimal point, so the conversion does not depend on the locale.
template <class Float>
Float convertDigits(const DecimalNumber& number, std::int64_t shift)
{
    const std::int64_t exponent = number.exponent - shift;
    const auto magnitude = static_cast<std::int64_t>(number.digits.size()) + exponent;
    if (magnitude > ExponentCap)
        return std::numeric_limits<Float>::infinity();
    if (magnitude < -ExponentCap)
        return 0;
    std::string text = number.digits;
    text += 'e';
    text += std::to_string(exponent);
    const int savedErrno = errno;
    const Float result = convertText<Float>(text);
    errno = savedErrno; // underflow to a subnormal or zero is the nearest value
    return result;
}

// True when the number lies within a relative 1E-14 of the bound, compared at
// the scale 10^-shift where both are well inside the long double range.
template <class Float>
bool isNear(const DecimalNumber& number, Float bound, int shift)
{
    const long double scaled = convertDigits<long double>(number, shift);
    const long double scaledBound = static_cast<long double>(bound) / std::pow(10.0L, shift);
    return std::fabs(scaled / scaledBound - 1) <= 1E-14L;
}

// The magnitude nearest the number. Printing the largest or the smallest normal
// value with 15 or more digits moves it by less than a relative 1E-14, past the
// finite range or into the subnormals; such numbers give that value back.
template <class Float>
Float finiteMagnitude(const DecimalNumber& number)
{
    using Limits = std::numeric_limits<Float>;
    if (number.digits.empty())
        return 0;
    const Float nearest = convertDigits<Float>(number, 0);
    if (std::isinf(nearest) && isNear(number, Limits::max(), Limits::max_exponent10))
        return Limits::max();
    if (nearest < Limits::min() && isNear(number, Limits::min(), Limits::min_exponent10))
        return Limits::min();
    return nearest;
}

template <class Float>
bool parseDecimal(std::string_view text, Float& out)
{
    const auto number = scanNumber(text);
    if (!number)
        return false;
    Float magnitude;
    switch (number->kind) {
    case NumberKind::Infinity:
        magnitude = std::numeric_limits<Float>::infinity();
        break;
    case NumberKind::NaN:
        magnitude = std::numeric_limits<Float>::quiet_NaN();
        break;
    default:
        magnitude = finiteMagnitude<Float>(*number);
    }
    out = number->negative ? -magnitude : magnitude;
    return true;
}

} // namespace

bool parseDecimalToExtended(std::string_view text, Extended& out)
{
    long double value = 0;
    if (!parseDecimal(text, value))
        return false;
    out = Extended::fromLongDouble(value);
    return true;
}

bool parseDecimalToDouble(std::string_view text, double& out)
{
    return parseDecimal(text, out);
}

bool parseDecimalToSingle(std::string_view text, float& out)
{
    return parseDecimal(text, out);
}

} // namespace formfile
