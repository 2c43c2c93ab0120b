#include "formfile/textcodec.h"

#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace formfile {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Upper half of Windows-1252; 0x80..0x9F differ from Latin-1.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Decodes one code point at bytes[pos]. Returns the number of bytes of the well-formed
// sequence, or, when ill-formed, 0 with `consumed` set to the length of the maximal
// subpart to replace (at least 1).
std::size_t decodeOne(std::string_view bytes, std::size_t pos, char32_t& cp, std::size_t& consumed) noexcept
{
    const auto b0 = static_cast<unsigned char>(bytes[pos]);
    if (b0 < 0x80) {
        cp = b0;
        return consumed = 1;
    }
    std::size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        consumed = 1;
        return 0;
    }
    std::size_t i = 1;
    for (; i <= need; ++i) {
        if (pos + i >= bytes.size()) break;
        const auto b = static_cast<unsigned char>(bytes[pos + i]);
        if (b < lo || b > hi) break;
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (i <= need) {
        consumed = i;
        return 0;
    }
    return consumed = need + 1;
}

void appendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

void appendUtf8Cp(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept
{
    const auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

bool isAscii(std::string_view bytes) noexcept
{
    // The bytes' bits together, eight at a time: names are mostly a few words long, and
    // the last word read overlaps the one before it.
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    std::uint64_t all = 0;
    const auto word = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    if (n >= 8) {
        for (; n > 8; p += 8, n -= 8) all |= word(p);
        all |= word(p + n - 8);
    } else if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        all = head | tail;
    } else {
        for (std::size_t i = 0; i < n; ++i) all |= static_cast<unsigned char>(p[i]);
    }
    return (all & 0x8080808080808080u) == 0;
}

bool isWellFormedUtf8(std::string_view bytes) noexcept
{
    if (isAscii(bytes)) return true;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t cp;
        std::size_t consumed;
        if (decodeOne(bytes, pos, cp, consumed) == 0) return false;
        pos += consumed;
    }
    return true;
}

namespace {

/// How many units the text begins with that are ASCII: names and most captions are
/// ASCII whole, and that part is copied unit for byte.
template <class Char>
std::size_t asciiPrefixLength(std::basic_string_view<Char> text) noexcept
{
    std::size_t ascii = 0;
    while (ascii < text.size() && static_cast<std::make_unsigned_t<Char>>(text[ascii]) < 0x80) ++ascii;
    return ascii;
}

// Decodes to UTF-16; an ill-formed sequence fails the strict decoding and becomes
// U+FFFD in the lenient one.
std::optional<std::u16string> decodeUtf8(std::string_view bytes, bool strict)
{
    const std::size_t ascii = asciiPrefixLength(bytes);
    std::u16string out;
    out.reserve(bytes.size());
    out.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(ascii));
    for (std::size_t pos = ascii; pos < bytes.size();) {
        char32_t cp;
        std::size_t consumed;
        if (decodeOne(bytes, pos, cp, consumed) == 0) {
            if (strict) return std::nullopt;
            cp = Replacement;
        }
        appendUtf16(out, cp);
        pos += consumed;
    }
    return out;
}

} // namespace

std::optional<std::u16string> decodeUtf8Strict(std::string_view bytes) { return decodeUtf8(bytes, true); }

std::u16string decodeUtf8Lenient(std::string_view bytes) { return *decodeUtf8(bytes, false); }

std::string repairUtf8(std::string_view bytes)
{
    if (isWellFormedUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (std::size_t pos = 0; pos < bytes.size();) {
        char32_t cp;
        std::size_t consumed;
        if (decodeOne(bytes, pos, cp, consumed) == 0) cp = Replacement;
        appendUtf8Cp(out, cp);
        pos += consumed;
    }
    return out;
}

void appendUtf8(std::string& out, std::u16string_view text)
{
    const std::size_t ascii = asciiPrefixLength(text);
    const std::size_t at = out.size();
    out.resize(at + ascii);
    for (std::size_t i = 0; i < ascii; ++i) out[at + i] = static_cast<char>(text[i]);
    for (std::size_t i = ascii; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = Replacement;
        }
        appendUtf8Cp(out, cp);
    }
}

std::string encodeUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    appendUtf8(out, text);
    return out;
}

char16_t ansiCharOf(unsigned char byte) noexcept
{
    if (byte >= 0x80 && byte <= 0x9F) return Cp1252High[byte - 0x80];
    return byte;
}

std::u16string decodeAnsi(std::string_view bytes)
{
    // The character of every byte, looked up without a branch.
    static const std::array<char16_t, 256> characters = [] {
        std::array<char16_t, 256> table{};
        for (unsigned b = 0; b < table.size(); ++b) table[b] = ansiCharOf(static_cast<unsigned char>(b));
        return table;
    }();
    std::u16string out(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = characters[static_cast<unsigned char>(bytes[i])];
    return out;
}

std::string ansiToUtf8(std::string_view bytes)
{
    if (isAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) appendUtf8Cp(out, ansiCharOf(static_cast<unsigned char>(c)));
    return out;
}

std::string encodeAnsi(std::u16string_view text, bool* lossy)
{
    std::string out;
    out.reserve(text.size());
    for (const char16_t ch : text) {
        if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
            out += static_cast<char>(ch);
            continue;
        }
        char mapped = 0;
        for (std::size_t k = 0; k < Cp1252High.size(); ++k)
            if (Cp1252High[k] == ch) mapped = static_cast<char>(0x80 + k);
        if (mapped == 0) {
            mapped = '?';
            if (lossy) *lossy = true;
        }
        out += mapped;
    }
    return out;
}

} // namespace formfile
