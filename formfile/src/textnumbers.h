#pragma once
// Whole numbers of the skin compiler's text: integers and the stored integers of
// currency values.

#include <cstdint>
#include <optional>
#include <string_view>

namespace formfile::compiler {

/// The integer spelled by an optional sign and decimal digits, or nothing when it
/// lies outside the 64-bit range.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// A currency value's stored integer read from decimal text (sign, digits, fraction,
/// exponent), as general notation with 15 digits renders it.
struct CurrencyText {
    enum Status { Ok, NotWhole, OutOfRange } status = Ok;
    std::int64_t stored = 0;
};
/// Values just past the 64-bit range, up to the limits rounded to 15 digits
/// (9.22337203685478E18), give the limits themselves.
CurrencyText parseCurrency(std::string_view text);

} // namespace formfile::compiler
