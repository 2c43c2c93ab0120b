#include "platform/text/strutils.h"

#include "formfile/textcodec.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform {

namespace {

constexpr char16_t asciiUpper(char16_t c) noexcept
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

// A hash of the code units with bit 5 set: the two cases of an ASCII letter hash alike
// (so do some other pairs, which only share a hash). The units are taken a machine word
// at a time, each word mixed in by a multiply and a rotation.
template <class Char>
std::size_t foldedHash(std::basic_string_view<Char> name) noexcept
{
    constexpr std::size_t perWord = sizeof(std::uint64_t) / sizeof(Char);
    constexpr std::uint64_t caseBits = sizeof(Char) == 1 ? 0x2020202020202020ull : 0x0020002000200020ull;
    const auto mix = [](std::uint64_t hash, std::uint64_t word) {
        hash = (hash ^ (word | caseBits)) * 0x9E3779B97F4A7C15ull;
        return (hash << 29) | (hash >> 35);
    };
    std::uint64_t hash = 14695981039346656037ull ^ name.size();
    std::size_t i = 0;
    for (std::uint64_t word; i + perWord <= name.size(); i += perWord) {
        std::memcpy(&word, name.data() + i, sizeof word);
        hash = mix(hash, word);
    }
    if (i < name.size()) {
        std::uint64_t word = 0;
        for (std::size_t k = i; k < name.size(); ++k)
            word |= static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<Char>>(name[k])) << (8 * sizeof(Char) * (k - i));
        hash = mix(hash, word);
    }
    return static_cast<std::size_t>(hash * 0xFF51AFD7ED558CCDull);
}

constexpr bool isAsciiIdentStart(UChar32 c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isAsciiIdentPart(UChar32 c) { return isAsciiIdentStart(c) || (c >= '0' && c <= '9'); }

// ASCII is answered at once; the rest asks the character tables.
bool isIdentStart(UChar32 c) { return c < 0x80 ? isAsciiIdentStart(c) : u_isalpha(c); }
bool isIdentPart(UChar32 c) { return c < 0x80 ? isAsciiIdentPart(c) : u_isalpha(c) || u_isdigit(c); }

} // namespace

String UpperCase(std::u16string_view S)
{
    String out(S);
    for (char16_t& c : out) c = asciiUpper(c);
    return out;
}

bool SameText(std::u16string_view S1, std::u16string_view S2) noexcept
{
    if (S1.size() != S2.size()) return false;
    for (std::size_t i = 0; i < S1.size(); ++i)
        if (asciiUpper(S1[i]) != asciiUpper(S2[i])) return false;
    return true;
}

std::size_t AsciiCaseHash::operator()(std::string_view name) const noexcept { return foldedHash(name); }
std::size_t AsciiCaseHash::operator()(std::u16string_view name) const noexcept { return foldedHash(name); }

// A name is mostly given as it is filed: the exact comparison comes first.
bool AsciiCaseEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    return a == b || formfile::equalsIgnoringAsciiCase(a, b);
}

std::size_t Pos(std::u16string_view SubStr, std::u16string_view S) noexcept
{
    if (SubStr.empty()) return 0;
    const std::size_t at = S.find(SubStr);
    return at == std::u16string_view::npos ? 0 : at + 1;
}

void Delete(String& S, std::size_t Index, std::size_t Count)
{
    if (Index < 1 || Index > S.size()) return;
    S.erase(Index - 1, Count);
}

String Trim(std::u16string_view S)
{
    std::size_t first = 0;
    std::size_t last = S.size();
    while (first < last && S[first] <= u' ') ++first;
    while (last > first && S[last - 1] <= u' ') --last;
    return String(S.substr(first, last - first));
}

bool IsValidIdent(std::u16string_view S)
{
    if (S.empty()) return false;
    // ASCII names, nearly all of them, by a table: 1 for a part, 2 for a start too.
    static constexpr std::array<std::uint8_t, 128> ascii = [] {
        std::array<std::uint8_t, 128> table{};
        for (UChar32 c = 0; c < 128; ++c) table[static_cast<std::size_t>(c)] = isAsciiIdentStart(c) ? 3 : isAsciiIdentPart(c) ? 1 : 0;
        return table;
    }();
    if (std::all_of(S.begin(), S.end(), [](char16_t c) { return c < 0x80; })) {
        if (!(ascii[S.front()] & 2)) return false;
        return std::all_of(S.begin() + 1, S.end(), [](char16_t c) { return ascii[c] != 0; });
    }
    const auto length = static_cast<std::int32_t>(S.size());
    std::int32_t i = 0;
    bool first = true;
    while (i < length) {
        UChar32 c;
        U16_NEXT(S.data(), i, length, c);
        if (!(first ? isIdentStart(c) : isIdentPart(c))) return false;
        first = false;
    }
    return true;
}

bool AnsiEndsText(std::u16string_view SubText, std::u16string_view Text)
{
    if (SubText.empty() || SubText.size() > Text.size()) return false;
    const std::u16string_view tail = Text.substr(Text.size() - SubText.size());
    if (U16_IS_TRAIL(tail.front())) return false;
    return AnsiCompareText(tail, SubText) == 0;
}

} // namespace platform
