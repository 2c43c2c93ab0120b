/*
 * Prints extended values as decimal text, either with 18 fixed decimal places or in a general form
 * that switches to an exponent for large and small magnitudes. Both entry points first reduce the
 * value with floatDigits to a sign, a decimal exponent and at most 18 digits without trailing
 * zeros, then lay those out. Infinities and NaNs carry no digits, so they must be handled before
 * the layout, which would print them as zero.
 */
#include "formfile/floatformat.h"

#include "formfile/decimalscale.h"

#include <algorithm>
#include <charconv>

namespace formfile {

namespace {

constexpr int MaxDigits = 18;
constexpr int FixedPrecision = 16;
constexpr int FixedDecimals = 18;
// Large enough that this limit never decides the digit count: decimal exponents of the 80-bit
// format stay within about 5000 of zero.
constexpr int NoDecimalsLimit = 100'000;

enum class FloatClass { Number, Infinity, NaN };

// The digits that remain of a value: digit i (from 1) stands for 10^(exponent - i).
struct FloatDigits {
    FloatClass kind = FloatClass::Number;
    bool negative = false;
    int exponent = 0;
    int count = 0;
    char digits[MaxDigits] = {};
};

constexpr std::uint64_t pow10(int n) noexcept
{
    std::uint64_t result = 1;
    while (n-- > 0)
        result *= 10;
    return result;
}

// Keeps the first `count` (0 to 18) digits of the 18-digit value, rounded half up
// on the next digit, and drops trailing zeros.
void keepDigits(FloatDigits& result, std::uint64_t digits18, int count)
{
    std::uint64_t kept = digits18 / pow10(MaxDigits - count);
    if ((digits18 / pow10(MaxDigits - 1 - count)) % 10 >= 5)
        ++kept;
    // Leading digits 999 with count 2 round up to 100, which becomes the single digit 1 with the
    // exponent one higher. With count 0, a first digit of 5 or more takes the same path, since
    // kept and pow10(0) are both 1.
    if (kept == pow10(count)) { // a carry out of the first digit
        kept = 1;
        count = 1;
        ++result.exponent;
    }
    result.count = count;
    for (int i = count - 1; i >= 0; --i, kept /= 10)
        result.digits[i] = static_cast<char>('0' + kept % 10);
    while (result.count > 0 && result.digits[result.count - 1] == '0')
        --result.count;
}

FloatDigits floatDigits(const Extended& value, int precision, int decimalsLimit)
{
    FloatDigits result;
    const std::uint16_t exponentField = value.exponentField();
    const std::uint64_t significand = value.significand();
    if (exponentField == 0x7FFF) {
        result.kind = value.isNaN() ? FloatClass::NaN : FloatClass::Infinity;
        result.negative = value.signBit();
        return result;
    }
    if (exponentField == 0 || significand == 0)
        return result; // zero, subnormals and unnormal zeros have no digits
    const Decimal18 scaled = scaleToDecimal18(significand, exponentField - 16383 - 63);
    result.exponent = scaled.exponent;
    // The exponent counts the digits before the decimal point, so adding decimalsLimit gives the
    // digits down to the last allowed place: 1E-10 has exponent -9 and with 18 places keeps at
    // most 9. A negative count means the value is below half a unit of that place, and no digits
    // remain.
    const int count = std::min({precision, scaled.exponent + decimalsLimit, MaxDigits});
    if (count >= 0)
        keepDigits(result, scaled.digits, count);
    // A value whose digits all round away loses its sign, so no negative zero is printed.
    result.negative = result.count > 0 && value.signBit();
    return result;
}

// "INF" or "NAN" with its sign; false for a number.
bool appendSpecial(std::string& out, const FloatDigits& value)
{
    if (value.kind == FloatClass::Number)
        return false;
    if (value.negative)
        out += '-';
    out += value.kind == FloatClass::NaN ? "NAN" : "INF";
    return true;
}

// Digits first..last (from 1), zeros where the digits run out.
void appendDigitRange(std::string& out, const FloatDigits& value, int first, int last)
{
    for (int i = first; i <= last; ++i)
        out += i <= value.count ? value.digits[i - 1] : '0';
}

void appendScientific(std::string& out, const FloatDigits& value)
{
    out += value.digits[0];
    if (value.count > 1) {
        out += '.';
        appendDigitRange(out, value, 2, value.count);
    }
    out += 'E';
    // One digit stands before the point here, while value.exponent assumes the point before the
    // first digit.
    const int exponent = value.exponent - 1;
    if (exponent < 0)
        out += '-';
    char text[8];
    out.append(text, std::to_chars(text, text + sizeof text, exponent < 0 ? -exponent : exponent).ptr);
}

void appendGeneralDigits(std::string& out, const FloatDigits& value, int precision)
{
    if (value.negative)
        out += '-';
    const int exponent = value.count == 0 ? 0 : value.exponent;
    // With precision 15, 1E15 has exponent 16 and takes the scientific form; 0.0001 has exponent
    // -3 and is written out, while 0.00001 becomes 1E-5.
    if (value.count > 0 && (exponent > precision || exponent < -3)) {
        appendScientific(out, value);
    } else if (exponent <= 0) {
        out += '0';
        if (value.count > 0) {
            out += '.';
            out.append(static_cast<std::size_t>(-exponent), '0');
            appendDigitRange(out, value, 1, value.count);
        }
    } else {
        appendDigitRange(out, value, 1, exponent);
        if (value.count > exponent) {
            out += '.';
            appendDigitRange(out, value, exponent + 1, value.count);
        }
    }
}

} // namespace

void appendFixed(std::string& out, const Extended& value)
{
    const FloatDigits digits = floatDigits(value, FixedPrecision, FixedDecimals);
    if (appendSpecial(out, digits))
        return;
    // The exponent already exceeds the precision passed on, so this call ends in the scientific
    // form: 1E16 has exponent 17.
    if (digits.count > 0 && digits.exponent > FixedPrecision) {
        appendGeneralDigits(out, digits, FixedPrecision);
        return;
    }
    if (digits.negative)
        out += '-';
    // Digit i stands for 10^(exponent - i): the integer part holds digits 1 to E,
    // decimal place j digit E + j.
    const int exponent = digits.count == 0 ? 0 : digits.exponent;
    if (exponent <= 0)
        out += '0';
    else
        appendDigitRange(out, digits, 1, exponent);
    out += '.';
    for (int place = 1; place <= FixedDecimals; ++place) {
        // For 0.05 the exponent is -1: place 1 gives index 0, a leading zero, and place 2 gives
        // index 1, the digit 5.
        const int index = exponent + place;
        out += index >= 1 && index <= digits.count ? digits.digits[index - 1] : '0';
    }
}

void appendGeneral(std::string& out, const Extended& value, int precision)
{
    const FloatDigits digits = floatDigits(value, precision, NoDecimalsLimit);
    if (!appendSpecial(out, digits))
        appendGeneralDigits(out, digits, precision);
}

} // namespace formfile
