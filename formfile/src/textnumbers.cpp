/*
 * Turns decimal text into signed 64-bit integers, either plain integers or currency text with a
 * fraction and an exponent. Both parsers strip the sign, build an unsigned magnitude, check it
 * against the limits and apply the sign last. Neither checks the characters, so callers must pass
 * well-formed numbers.
 */
#include "textnumbers.h"

#include <algorithm>
#include <limits>
#include <string>

namespace formfile::compiler {

namespace {

constexpr std::uint64_t PositiveLimit = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t NegativeLimit = PositiveLimit + 1;
// The 64-bit limits as general notation with 15 digits prints them.
constexpr std::uint64_t RoundedLimit = 9'223'372'036'854'780'000ULL;
// More decimal digits than any 64-bit integer has.
constexpr std::int64_t TooManyDigits = 20;

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Reads the sign; returns the text after it.
std::string_view takeSign(std::string_view text, bool& negative) noexcept
{
    negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    return text;
}

// Negating in unsigned arithmetic lets a magnitude of 2^63 become the lowest int64 without signed
// overflow.
std::int64_t applySign(std::uint64_t magnitude, bool negative) noexcept
{
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// The significant digits of digits[.digits][E[sign]digits] and the power of ten
// that scales them.
void scanDecimal(std::string_view text, std::string& digits, std::int64_t& exponent)
{
    std::size_t pos = 0;
    bool inFraction = false;
    for (; pos < text.size() && (isDigit(text[pos]) || text[pos] == '.'); ++pos) {
        if (text[pos] == '.') {
            inFraction = true;
            continue;
        }
        // Leading zeros are dropped, yet those in the fraction still lower the exponent: 0.05
        // gives digits "5" and exponent -2.
        if (text[pos] != '0' || !digits.empty()) digits += text[pos];
        if (inFraction) --exponent;
    }
    if (pos < text.size()) {
        bool negative = false;
        std::int64_t written = 0;
        // Skips the exponent letter. The cap keeps a long exponent from overflowing while leaving
        // it far out of range.
        for (const char c : takeSign(text.substr(pos + 1), negative))
            written = std::min<std::int64_t>(written * 10 + (c - '0'), 1'000'000'000);
        exponent += negative ? -written : written;
    }
    // With trailing zeros moved into the exponent, a negative exponent proves a fraction: 1.50E1
    // becomes "15" with exponent 0, a whole number.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
}

} // namespace

std::optional<std::int64_t> parseInteger(std::string_view text)
{
    bool negative = false;
    const std::string_view digits = takeSign(text, negative);
    // Up to 19 digits fit in 64 unsigned bits; more is out of range unless they are
    // leading zeros.
    const std::string_view significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (significant.size() > 19) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char c : significant) magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > (negative ? NegativeLimit : PositiveLimit)) return std::nullopt;
    return applySign(magnitude, negative);
}

CurrencyText parseCurrency(std::string_view text)
{
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
    scanDecimal(takeSign(text, negative), digits, exponent);
    // Zero has no significant digits, so it is accepted as 0 whatever its exponent.
    if (digits.empty()) return {};
    if (exponent < 0) return {CurrencyText::NotWhole};
    // At most 19 digits remain after scaling, so the loops below cannot overflow 64 unsigned bits.
    if (static_cast<std::int64_t>(digits.size()) + exponent >= TooManyDigits) return {CurrencyText::OutOfRange};
    std::uint64_t magnitude = 0;
    for (const char c : digits) magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    for (std::int64_t i = 0; i < exponent; ++i) magnitude *= 10;
    const std::uint64_t limit = negative ? NegativeLimit : PositiveLimit;
    if (magnitude > RoundedLimit) return {CurrencyText::OutOfRange};
    // 9.22337203685478E18 passes the rounded limit and is clamped here to 9223372036854775807.
    return {CurrencyText::Ok, applySign(std::min(magnitude, limit), negative)};
}

} // namespace formfile::compiler
