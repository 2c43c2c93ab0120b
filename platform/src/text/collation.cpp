// The locale-aware comparisons: an ICU collator for the user's locale, opened once
// per thread on first use.

#include "platform/text/strutils.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// The collation locale the environment names (LC_ALL, then LC_COLLATE, then LANG),
// without its encoding and modifier; the C and POSIX locales collate as ICU's root.
std::string userCollationLocale()
{
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX") name.clear();
    return name;
}

struct CollatorCloser {
    void operator()(UCollator* collator) const noexcept { ucol_close(collator); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

CollatorPtr openCollator(UColAttributeValue strength)
{
    UErrorCode status = U_ZERO_ERROR;
    CollatorPtr collator(ucol_open(userCollationLocale().c_str(), &status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator.reset(ucol_open("", &status));
    }
    if (U_FAILURE(status)) throw std::runtime_error("no collation data available");
    ucol_setStrength(collator.get(), strength);
    return collator;
}

int compareWith(const UCollator* collator, std::u16string_view s1, std::u16string_view s2)
{
    const UCollationResult result = ucol_strcoll(collator, s1.data(), static_cast<std::int32_t>(s1.size()),
                                                 s2.data(), static_cast<std::int32_t>(s2.size()));
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

// ASCII letters in lower case, so that they compare equal across case even where the
// locale pairs them with other letters (the dotted and dotless i).
constexpr char16_t foldAscii(char16_t c) noexcept
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

String foldAscii(std::u16string_view s)
{
    String out(s);
    for (char16_t& c : out) c = foldAscii(c);
    return out;
}

} // namespace

int AnsiCompareText(std::u16string_view S1, std::u16string_view S2)
{
    // Strings the same but for the case of ASCII letters are equal; found without folded
    // copies, as sorting names that mostly repeat asks that most often.
    if (S1.size() == S2.size()
        && std::equal(S1.begin(), S1.end(), S2.begin(), [](char16_t a, char16_t b) { return foldAscii(a) == foldAscii(b); }))
        return 0;
    // Secondary strength: accents count, letter case does not.
    thread_local const CollatorPtr collator = openCollator(UCOL_SECONDARY);
    const String folded1 = foldAscii(S1);
    const String folded2 = foldAscii(S2);
    if (folded1 == folded2) return 0;
    return compareWith(collator.get(), folded1, folded2);
}

int AnsiCompareStr(std::u16string_view S1, std::u16string_view S2)
{
    thread_local const CollatorPtr collator = openCollator(UCOL_TERTIARY);
    if (S1 == S2) return 0;
    return compareWith(collator.get(), S1, S2);
}

} // namespace platform
