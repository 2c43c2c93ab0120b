#pragma once
// String routines of the runtime library: ASCII case mapping, search, trimming,
// identifiers and the locale-aware name comparison.

#include "platform/text/ustring.h"

#include <string_view>

namespace platform {

/// A copy in which only the ASCII letters a to z are changed (to A to Z).
String UpperCase(std::u16string_view S);

/// True when the strings are equal with ASCII letters folded to one case.
bool SameText(std::u16string_view S1, std::u16string_view S2) noexcept;

/// Hash and equality of names with the case of ASCII letters ignored, for unordered
/// containers that look names up as they are given, without an upper-case copy.
struct AsciiCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept;
    std::size_t operator()(std::u16string_view name) const noexcept;
};
struct AsciiCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

/// The position, counted from 1, of the first occurrence of SubStr in S; 0 when it is
/// absent or empty.
std::size_t Pos(std::u16string_view SubStr, std::u16string_view S) noexcept;

/// Removes Count characters from S starting at Index (counted from 1); an Index
/// outside S removes nothing and a Count past the end stops at the end.
void Delete(String& S, std::size_t Index, std::size_t Count);

/// S without its leading and trailing characters of code 32 or less.
String Trim(std::u16string_view S);

/// True when S is a letter or "_" followed by letters, digits and "_" (letters and
/// digits in the Unicode sense).
bool IsValidIdent(std::u16string_view S);

/// The user's locale-aware comparison with letter case ignored: negative, 0 or
/// positive. ASCII letters compare equal across case in every locale.
int AnsiCompareText(std::u16string_view S1, std::u16string_view S2);

/// The user's locale-aware comparison with letter case significant.
int AnsiCompareStr(std::u16string_view S1, std::u16string_view S2);

/// True when Text ends with a non-empty SubText under AnsiCompareText; a tail that
/// would begin on the second half of a surrogate pair never matches.
bool AnsiEndsText(std::u16string_view SubText, std::u16string_view Text);

} // namespace platform
