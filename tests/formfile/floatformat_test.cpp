/*
 * Checks the way from binary floating point to decimal text and back. Rendering is expected to
 * round twice, first to 18 digits and then to the digits shown, and the DecimalScale tests take
 * the 18-digit step alone, against worked cases and against the standard library. Parsing is
 * tested for what it takes, what it refuses, how it rounds and what it does just past the largest
 * value. The last tests join both directions: text that was rendered is parsed, then rendered
 * again or compared with the value it came from. The expectations rely on a long double of 80
 * bits.
 */
#include "formfile/decimalscale.h"
#include "formfile/floatformat.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace formfile;

namespace {

constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

Extended ext(long double value)
{
    return Extended::fromLongDouble(value);
}

// A value given here has already been rounded to the 53 bits of a double, so 0.1 differs from the
// 0.1L given to ext, which keeps 64 bits. Widening to Extended adds no further rounding.
Extended dbl(double value)
{
    return Extended::fromDouble(value);
}

std::string fixed(const Extended& value)
{
    std::string out;
    appendFixed(out, value);
    return out;
}

// The precision is the number of significant digits, not of decimals.
std::string general(const Extended& value, int precision)
{
    std::string out;
    appendGeneral(out, value, precision);
    return out;
}

const long double ExtendedMax = std::numeric_limits<long double>::max();
const double DoubleMax = std::numeric_limits<double>::max();
const float SingleMax = std::numeric_limits<float>::max();

} // namespace

TEST(FloatFormat, FixedNotation)
{
    struct Case { const char* name; Extended value; const char* expected; };
    // Fixed notation has 18 decimals but at most 16 significant digits, so one third is sixteen
    // threes and two zeros. More than 16 digits before the point switch to an exponent, and this
    // is decided after rounding: 9999999999999999.5 becomes 1E16. The two roundings show in
    // 0.123456789012345649999: 18 digits give ...5650, and the 50 then rounds the sixteenth digit
    // up to 7. A minus is written when a digit other than zero is left, so -6E-19 keeps it and
    // -4E-19 does not.
    const Case cases[] = {
        {"one and a half", dbl(1.5), "1.500000000000000000"},
        {"one third as double", dbl(1.0 / 3), "0.333333333333333300"},
        {"one third as extended", ext(1.0L / 3), "0.333333333333333300"},
        {"zero", dbl(0.0), "0.000000000000000000"},
        {"negative zero", dbl(-0.0), "0.000000000000000000"},
        {"integer", dbl(123), "123.000000000000000000"},
        {"negative", dbl(-2.5), "-2.500000000000000000"},
        {"double nearest 0.1", dbl(0.1), "0.100000000000000000"},
        {"decimals cut the digits", dbl(1E-5), "0.000010000000000000"},
        {"sixteen integer digits", Extended::fromInt64(1234567890123456), "1234567890123456.000000000000000000"},
        {"exponent above 16", dbl(1E20), "1E20"},
        {"seventeen digits", Extended::fromInt64(12345678901234567), "1.234567890123457E16"},
        {"eighteen digits", Extended::fromInt64(123456789012345678), "1.234567890123457E17"},
        {"rounding carries past 16", ext(9999999999999999.5L), "1E16"},
        {"largest extended", ext(ExtendedMax), "1.189731495357232E4932"},
        {"largest extended negative", ext(-ExtendedMax), "-1.189731495357232E4932"},
        {"largest double", dbl(DoubleMax), "1.797693134862316E308"},
        {"18 digits round first", ext(0.123456789012345649999L), "0.123456789012345700"},
        {"1E-19", ext(1E-19L), "0.000000000000000000"},
        {"6E-19 carries to the last place", ext(6E-19L), "0.000000000000000001"},
        {"5E-19 rounds half up", ext(5E-19L), "0.000000000000000001"},
        {"4.9E-19", ext(4.9E-19L), "0.000000000000000000"},
        {"2.5E-18 rounds half up", ext(2.5E-18L), "0.000000000000000003"},
        {"-6E-19", ext(-6E-19L), "-0.000000000000000001"},
        {"-4E-19 loses its sign", ext(-4E-19L), "0.000000000000000000"},
        {"subnormal double", dbl(std::numeric_limits<double>::denorm_min()), "0.000000000000000000"},
        {"80-bit subnormal", Extended::fromParts(true, 0, 1), "0.000000000000000000"},
        {"pseudo-denormal", Extended::fromParts(false, 0, IntegerBit), "0.000000000000000000"},
        {"unnormal one half", Extended::fromParts(false, 0x3FFF, 0x4000000000000000), "0.500000000000000000"},
        {"unnormal zero", Extended::fromParts(true, 0x3FFF, 0), "0.000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fixed(c.value), c.expected);
    }
}

TEST(FloatFormat, GeneralNotation)
{
    struct Case { const char* name; Extended value; int precision; const char* expected; };
    // With the value written as 0.ddd * 10^E, plain notation serves for E from -3 to the
    // precision. 0.0001 is 0.1 * 10^-3 and stays plain, 0.00001 has E = -4 and becomes 1E-5; 1E14
    // has E = 15 and stays plain, 1E15 has E = 16 and does not. Zeros at the end are dropped. 0.25
    // - 2^-65 is 0.25 in 18 digits and so 0.3 in one, where a single rounding would give 0.2. The
    // smallest double keeps its digits because it is a normal extended; an 80-bit subnormal gives
    // 0.
    const Case cases[] = {
        {"single nearest 0.1", dbl(0.1f), 15, "0.100000001490116"},
        {"three", dbl(3), 15, "3"},
        {"single nearest 0.00001", dbl(1E-5f), 15, "9.99999974737875E-6"},
        {"currency -1", Extended::fromInt64(-1), 15, "-1"},
        {"currency 15000", Extended::fromInt64(15000), 15, "15000"},
        {"zero", dbl(0.0), 15, "0"},
        {"negative zero", dbl(-0.0), 15, "0"},
        {"fraction", dbl(-123.456), 15, "-123.456"},
        {"E = -2", dbl(0.001), 15, "0.001"},
        {"E = -3", dbl(0.0001), 15, "0.0001"},
        {"E = -4", dbl(0.00001), 15, "1E-5"},
        {"E = precision", dbl(1E14), 15, "100000000000000"},
        {"E above precision", dbl(1E15), 15, "1E15"},
        {"rounding carries to E 16", dbl(999999999999999.9), 15, "1E15"},
        {"0.1 + 0.2", dbl(0.1 + 0.2), 15, "0.3"},
        {"date", dbl(45000.5), 15, "45000.5"},
        {"int64 max", Extended::fromInt64(std::numeric_limits<std::int64_t>::max()), 15, "9.22337203685478E18"},
        {"small exponent", dbl(1.5E-300), 15, "1.5E-300"},
        {"largest double", dbl(DoubleMax), 15, "1.79769313486232E308"},
        {"largest single", dbl(SingleMax), 15, "3.40282346638529E38"},
        {"smallest double", dbl(std::numeric_limits<double>::denorm_min()), 15, "4.94065645841247E-324"},
        {"smallest normal extended", ext(std::numeric_limits<long double>::min()), 15, "3.36210314311209E-4932"},
        {"precision 16", dbl(1E20), 16, "1E20"},
        {"half up on digit 2", dbl(2.5), 1, "3"},
        {"18 digits round first", ext(0.25L - std::ldexp(1.0L, -65)), 1, "0.3"},
        {"80-bit subnormal", Extended::fromParts(false, 0, 1), 15, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(general(c.value, c.precision), c.expected);
    }
}

TEST(FloatFormat, AllOnesExponentRendersInfOrNan)
{
    struct Case { const char* name; Extended value; const char* expected; };
    // With the exponent all ones, NAN needs the integer bit set and some lower bit as well. With
    // the integer bit clear the text is INF even when bit 62 is set. The sign is written for a NaN
    // too, and both notations give the same text.
    const Case cases[] = {
        {"infinity", Extended::fromParts(false, 0x7FFF, IntegerBit), "INF"},
        {"negative infinity", Extended::fromParts(true, 0x7FFF, IntegerBit), "-INF"},
        {"quiet NaN", Extended::fromParts(false, 0x7FFF, 0xC000000000000000), "NAN"},
        {"negative NaN", Extended::fromParts(true, 0x7FFF, 0xC000000000000000), "-NAN"},
        {"NaN with the lowest bit", Extended::fromParts(false, 0x7FFF, IntegerBit | 1), "NAN"},
        {"pseudo-infinity", Extended::fromParts(false, 0x7FFF, 0), "INF"},
        {"pseudo-NaN", Extended::fromParts(true, 0x7FFF, 0x4000000000000000), "-INF"},
        {"double NaN", dbl(std::numeric_limits<double>::quiet_NaN()), "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fixed(c.value), c.expected);
        EXPECT_EQ(general(c.value, 15), c.expected);
    }
}

TEST(FloatFormat, AppendsToWhatIsThere)
{
    std::string out = "Scale = ";
    appendFixed(out, dbl(1.5));
    appendGeneral(out, dbl(3), 15);
    // Both functions add at the end and put nothing between, so the 3 follows directly on the 18
    // decimals of 1.5.
    EXPECT_EQ(out, "Scale = 1.5000000000000000003");
}

TEST(DecimalScale, RoundsToNearestEvenAndCarries)
{
    struct Case { std::uint64_t significand; int binaryExponent; std::uint64_t digits; int exponent; };
    // The result stands for 0.digits * 10^exponent, so 1 has the digits 100000000000000000 and the
    // exponent 1. Ties go to the even digit: 1000000000000000005 falls back to ...000, while
    // 1000000000000000015 goes up to ...002. This differs from the later cut to the digits shown,
    // which rounds a half up. A carry out of eighteen nines gives 1 followed by zeros and raises
    // the exponent, here from 19 to 20.
    const Case cases[] = {
        {1, 0, 100000000000000000, 1},
        {3, -1, 150000000000000000, 1},
        {1000000000000000005, 0, 100000000000000000, 19},
        {1000000000000000015, 0, 100000000000000002, 19},
        {200000000000000001, -1, 100000000000000000, 18},
        {200000000000000003, -1, 100000000000000002, 18},
        {9999999999999999995u, 0, 100000000000000000, 20},
        {999999999999999999, 0, 999999999999999999, 18},
        {1, -1074, 494065645841246544, -323},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.significand);
        const Decimal18 scaled = scaleToDecimal18(c.significand, c.binaryExponent);
        EXPECT_EQ(scaled.digits, c.digits);
        EXPECT_EQ(scaled.exponent, c.exponent);
    }
}

namespace {

// The 18 digits and the exponent as the library's exact conversion gives them.
std::string libraryDigits(long double value)
{
    // One digit and 17 decimals make the 18 digits. With the full stop and an exponent such as
    // e-4932 that is 25 characters, and the place held back from to_chars is for the closing zero.
    char text[40];
    *std::to_chars(text, text + sizeof text - 1, value, std::chars_format::scientific, 17).ptr = 0;
    std::string digits(text);
    digits.erase(1, 1); // the full stop
    const auto e = digits.find('e');
    // The library puts one digit before the full stop and Decimal18 puts none, so the exponent
    // goes up by one: 1.5 has the exponent 0 there and 1 here.
    return digits.substr(0, e) + " e" + std::to_string(std::stoi(digits.substr(e + 1)) + 1);
}

// Gives the result in the same form as libraryDigits, so that the two can be compared as text.
std::string scaledDigits(std::uint64_t significand, int binaryExponent)
{
    const Decimal18 scaled = scaleToDecimal18(significand, binaryExponent);
    return std::to_string(scaled.digits) + " e" + std::to_string(scaled.exponent);
}

} // namespace

TEST(DecimalScale, AgreesWithTheLibrarysExactConversion)
{
    // The seed is fixed, so a failure comes back on the next run.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 200000; ++i) {
        // Setting bit 63 first keeps the significand from becoming zero: the right shift is at
        // most 63 places and leaves at least 1, and the mask of the other case always keeps bit
        // 63. The two remaining cases of four use the 64 bits as drawn.
        std::uint64_t significand = random() | IntegerBit;
        if (i % 4 == 1)
            significand >>= random() % 64; // unnormal significands
        if (i % 4 == 2)
            significand &= ~std::uint64_t{0} << (random() % 64); // few significant bits
        const int binaryExponent = static_cast<int>(random() % 300) - 150;
        // A long double holds 64 significant bits, so neither the cast nor the scaling by -150 to
        // 149 rounds, and the library converts the very same number.
        const long double value = std::ldexp(static_cast<long double>(significand), binaryExponent);
        ASSERT_EQ(scaledDigits(significand, binaryExponent), libraryDigits(value))
            << significand << " * 2^" << binaryExponent;
    }
    // The neighbours of powers of ten, where the first guess of the exponent is decided.
    for (int power = -12; power <= 45; ++power) {
        // Starts two values below the power as pow gives it; the five steps then pass through it
        // and end two values above.
        long double value = std::nextafter(std::nextafter(std::pow(10.0L, power), 0.0L), 0.0L);
        for (int step = 0; step < 5; ++step, value = std::nextafter(value, HUGE_VALL)) {
            int exponent = 0;
            // frexp gives a fraction from 0.5 up to but not including 1, so 2^64 times it is a
            // whole number with bit 63 set that fits 64 bits. Hence the exponent - 64 below: 1.0
            // is 0.5 * 2^1, that is 2^63 * 2^-63.
            const auto significand = static_cast<std::uint64_t>(std::ldexp(std::frexp(value, &exponent), 64));
            ASSERT_EQ(scaledDigits(significand, exponent - 64), libraryDigits(value)) << power << " " << step;
        }
    }
}

TEST(FloatParse, ReadsNumbersAsAPersonTypesThem)
{
    struct Case { const char* text; long double expected; };
    // An exponent too long for an integer type is still a number: it gives zero or infinity and
    // keeps the sign. INF is taken in capitals or small letters.
    const Case cases[] = {
        {"1.5", 1.5L}, {"-1.25E-3", -1.25E-3L}, {"+2", 2}, {"1.", 1}, {".5", 0.5L},
        {"1e3", 1000}, {"1E+2", 100}, {"007", 7}, {"0.000", 0}, {"-0", -0.0L},
        {"0.1", 0.1L}, {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        {"INF", std::numeric_limits<long double>::infinity()},
        {"-inf", -std::numeric_limits<long double>::infinity()},
        {"1e-4940", 1e-4940L}, {"3.3621031431E-4932", 3.3621031431E-4932L}, {"1e-99999", 0},
        {"-1e-999999999999999999999", -0.0L},
        {"1E99999999999999999999", std::numeric_limits<long double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Extended value;
        ASSERT_TRUE(parseDecimalToExtended(c.text, value));
        EXPECT_EQ(value, ext(c.expected));
    }
    // A NaN is not equal to itself as a number, so it is checked by its properties instead of in
    // the table.
    Extended nan;
    ASSERT_TRUE(parseDecimalToExtended("-NAN", nan));
    EXPECT_TRUE(nan.isNaN());
    EXPECT_TRUE(nan.signBit());
}

TEST(FloatParse, RejectsWhatIsNoNumber)
{
    const char* const texts[] = {"", "-", "+", ".", "e5", "1e", "1e+", "1.2.3", " 1", "1 ", "0x10",
                                 "1,5", "INFINITY", "nan(1)", "1e5x", "--1", "1_0", "NA"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The 7 is there to be kept: a refused text must leave the caller's variable as it was, in
        // each of the three formats.
        Extended extended = ext(7);
        double d = 7;
        float f = 7;
        EXPECT_FALSE(parseDecimalToExtended(text, extended));
        EXPECT_FALSE(parseDecimalToDouble(text, d));
        EXPECT_FALSE(parseDecimalToSingle(text, f));
        EXPECT_EQ(extended, ext(7));
        EXPECT_EQ(d, 7);
        EXPECT_EQ(f, 7);
    }
}

TEST(FloatParse, RoundsOnceToEachFormat)
{
    double d = 0;
    ASSERT_TRUE(parseDecimalToDouble("0.1", d));
    EXPECT_EQ(d, 0.1);
    // The nearest other doubles are zero and twice this value, so the 15 digits, though not exact,
    // can give no other.
    ASSERT_TRUE(parseDecimalToDouble("4.94065645841247E-324", d));
    EXPECT_EQ(d, std::numeric_limits<double>::denorm_min());
    // Just above the midpoint between 1 and the next single: through a double it
    // would land on the midpoint and round down to even.
    float f = 0;
    // The midpoint is 1 + 2^-24 = 1.000000059604644775390625, and the text goes on with 01. Read
    // straight into a single it must give the upper neighbour, 1 + 2^-23.
    ASSERT_TRUE(parseDecimalToSingle("1.00000005960464477539062501", f));
    EXPECT_EQ(f, 1.0f + std::ldexp(1.0f, -23));
}

namespace {

enum class Format { Extended, Double, Single };

// The text read into the format and widened; NaN when it is rejected.
long double parsedAs(Format format, const char* text)
{
    bool ok = false;
    long double result = 0;
    if (format == Format::Extended) {
        Extended value;
        ok = parseDecimalToExtended(text, value);
        result = value.toLongDouble();
    } else if (format == Format::Double) {
        double value = 0;
        ok = parseDecimalToDouble(text, value);
        result = value;
    } else {
        float value = 0;
        ok = parseDecimalToSingle(text, value);
        result = value;
    }
    // A NaN equals nothing, so a rejected text fails whatever comparison the caller makes.
    return ok ? result : std::numeric_limits<long double>::quiet_NaN();
}

} // namespace

TEST(FloatParse, JustPastTheLargestValueClampsToIt)
{
    struct Case { Format format; const char* text; long double expected; };
    const long double inf = std::numeric_limits<long double>::infinity();
    // Rounding to 15 or 16 digits can lift the text of the largest value above it.
    // 1.79769313486232E308 is already past the point where ordinary rounding gives infinity, yet
    // must come back as the largest double. 1.8E308 is infinity, so the limit of the clamp lies
    // between the two, and these cases do not fix it more closely.
    const Case cases[] = {
        {Format::Extended, "1.189731495357232E4932", ExtendedMax},
        {Format::Extended, "-1.189731495357232E4932", -ExtendedMax},
        {Format::Extended, "1.19E4932", inf},
        {Format::Extended, "-1E5000", -inf},
        {Format::Double, "1.79769313486232E308", DoubleMax},
        {Format::Double, "-1.797693134862316E308", -DoubleMax},
        {Format::Double, "1.8E308", inf},
        {Format::Single, "3.40282346638529E38", SingleMax},
        {Format::Single, "-3.40282346638529E38", -SingleMax},
        {Format::Single, "3.41E38", inf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parsedAs(c.format, c.text), c.expected);
    }
}

TEST(FloatParse, RenderingIsAFixedPoint)
{
    const std::vector<Extended> values = {
        dbl(0.0), dbl(-0.0), dbl(1.5), dbl(-2.5), dbl(1.0 / 3), ext(1.0L / 3), dbl(0.1), dbl(1E20),
        dbl(3.141592653589793), dbl(DoubleMax), dbl(-DoubleMax), dbl(std::numeric_limits<double>::min()),
        dbl(std::numeric_limits<double>::denorm_min()), dbl(-5 * std::numeric_limits<double>::denorm_min()),
        dbl(SingleMax), dbl(1E-5f), Extended::fromInt64(123456789012345678), ext(6E-19L),
        ext(ExtendedMax), ext(-ExtendedMax), ext(std::numeric_limits<long double>::min()),
        Extended::fromParts(false, 0x7FFF, IntegerBit), Extended::fromParts(true, 0x7FFF, IntegerBit),
        Extended::fromParts(false, 0x7FFF, 0xC000000000000000),
    };
    for (const Extended& value : values) {
        // Precision 0 is a mark for fixed notation here; the other two go to the general one.
        for (int precision : {0, 15, 16}) {
            const std::string text = precision == 0 ? fixed(value) : general(value, precision);
            SCOPED_TRACE(text);
            Extended parsed;
            ASSERT_TRUE(parseDecimalToExtended(text, parsed));
            // The texts are compared, not the values, because digits have been lost: what is
            // parsed from the text of one third is another number, but it must be written in the
            // same way.
            EXPECT_EQ(precision == 0 ? fixed(parsed) : general(parsed, precision), text);
        }
    }
}

TEST(FloatParse, ExtremesAndEverySingleComeBackExactly)
{
    std::vector<float> singles = {SingleMax, -SingleMax, std::numeric_limits<float>::min(),
                                  std::numeric_limits<float>::denorm_min(), 0.1f};
    std::mt19937 random(7);
    // The mask clears the sign and the lowest bit of the exponent. The exponent can then not be
    // all ones, so no infinity or NaN is drawn, and the values are zero or positive.
    for (int i = 0; i < 2000; ++i)
        singles.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random() & 0x7F7FFFFF)));
    for (float single : singles) {
        const std::string text = general(dbl(single), 15);
        SCOPED_TRACE(text);
        float parsed = 0;
        ASSERT_TRUE(parseDecimalToSingle(text, parsed));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(parsed), std::bit_cast<std::uint32_t>(single));
    }
    // Fifteen digits do not tell all doubles apart, so this checks just the ends of the range. The
    // smallest normal one, 2.2250738585072014E-308, is written as 2.2250738585072E-308, slightly
    // below itself, and must still come back.
    for (double d : {DoubleMax, -DoubleMax, std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::denorm_min()}) {
        const std::string text = general(dbl(d), 15);
        SCOPED_TRACE(text);
        double parsed = 0;
        ASSERT_TRUE(parseDecimalToDouble(text, parsed));
        EXPECT_EQ(parsed, d);
    }
    // These renderings round outward, past the largest value or below the smallest normal one.
    const long double ExtendedMin = std::numeric_limits<long double>::min();
    const std::pair<Extended, std::string> extremes[] = {
        {ext(ExtendedMax), fixed(ext(ExtendedMax))},
        {ext(-ExtendedMax), general(ext(-ExtendedMax), 16)},
        {ext(ExtendedMin), general(ext(ExtendedMin), 15)},
    };
    for (const auto& [extreme, text] : extremes) {
        SCOPED_TRACE(text);
        Extended parsed;
        ASSERT_TRUE(parseDecimalToExtended(text, parsed));
        EXPECT_EQ(parsed, extreme);
    }
}
