#pragma once
// Floats as text: the fixed notation of vaExtended and vaDouble values, the general
// notation of vaSingle, vaCurrency and vaDate values, and the way back from such
// text (or a number a person typed) to the binary formats.

#include "formfile/extended.h"

#include <string>
#include <string_view>

namespace formfile {

/// Appends the fixed notation of the value: precision 16 with 18 decimals
/// ("1.500000000000000000"), general notation with precision 16 when the decimal
/// exponent exceeds 16 ("1E20"), "INF", "-INF", "NAN" or "-NAN" for the special
/// patterns. Zero and the 80-bit subnormals render as 0.000000000000000000.
void appendFixed(std::string& out, const Extended& value);

/// Appends the general notation of the value with the given precision (1 to 18
/// significant digits): plain digits while the decimal exponent E lies from -3 to
/// the precision ("0.0001", "15000"), otherwise a mantissa and an exponent
/// ("9.99999974737875E-6"). No suffix letter is written.
void appendGeneral(std::string& out, const Extended& value, int precision);

/// Reads a decimal number: an optional sign, digits with an optional fraction (at
/// least one digit in all), an optional exponent (E or e, optional sign, digits);
/// or INF or NAN after an optional sign, in any letter case. The whole text must be
/// the number. NAN gives the format's quiet NaN with only the quiet bit set in its
/// significand (and, for the 80-bit format, the integer bit), signed by the minus
/// sign. Sets `out` to the 80-bit value nearest the text and returns true;
/// returns false, leaving `out` alone, for any other text. Printing the largest or
/// the smallest normal value with 15 or 16 digits moves it by less than a relative
/// 1E-14, past the finite range or into the subnormals: a number that near gives
/// that value (so such a rendering reads back as what was rendered). Numbers
/// further out give infinity, a subnormal or zero.
bool parseDecimalToExtended(std::string_view text, Extended& out);

/// As parseDecimalToExtended, for the 64-bit format.
bool parseDecimalToDouble(std::string_view text, double& out);

/// As parseDecimalToExtended, for the 32-bit format (rounded once, from the text).
bool parseDecimalToSingle(std::string_view text, float& out);

} // namespace formfile
