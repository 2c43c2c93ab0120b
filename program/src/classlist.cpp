// OmbrelU's class list: the class names that a skin's text rendering mentions.

#include "program/ombrelu.h"

#include "platform/rtl/streams.h"
#include "platform/text/strutils.h"

#include "formfile/objecttext.h"
#include "formfile/textcodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_set>

namespace OmbrelU {

using namespace platform;

namespace {

/// Whether the text holds `word` (in upper case) in any ASCII letter case, as Pos finds
/// it in the text's UpperCase, without making that copy. Bytes above 0x7F are no ASCII
/// letters.
template <class Char>
bool containsUpper(std::basic_string_view<Char> text, std::u16string_view word)
{
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](Char c, char16_t upper) {
               const auto code = static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(c));
               return code == upper || code == upper + (u'a' - u'A');
           }) != text.end();
}

// The class name that an object header line holds after its colon, with form and
// frame classes mapped to their base names.
String normalisedClassName(String name)
{
    const std::u16string_view view(name);
    if (containsUpper(view, u"TFORM") || containsUpper(view, u"TFRM")) name = u"TForm";
    if (containsUpper(std::u16string_view(name), u"TFRAME")) name = u"TFrame";
    return name;
}

/// Adds the class name of each line of Text that mentions "object" in any ASCII case:
/// the text after the line's first colon, trimmed, turned into a String by `decode`.
template <class Char>
std::uint32_t codeOf(Char c)
{
    return static_cast<std::make_unsigned_t<Char>>(c);
}

/// Where the first unit at or after `from` stands whose code with 0x20 set is `letter`
/// (a lower-case ASCII letter: the unit is that letter in either case); npos where
/// there is none. The units are taken a machine word at a time: a lane of the word
/// that holds the letter becomes zero, and the lowest zero lane is the first match.
template <class Char>
std::size_t findLetter(std::basic_string_view<Char> text, std::size_t from, char letter)
{
    constexpr unsigned laneBits = 8 * sizeof(Char);
    constexpr std::size_t perWord = sizeof(std::uint64_t) / sizeof(Char);
    constexpr auto lanes = [](std::uint64_t value) {
        std::uint64_t word = 0;
        for (std::size_t lane = 0; lane < perWord; ++lane) word |= value << (lane * laneBits);
        return word;
    };
    constexpr std::uint64_t ones = lanes(1);
    constexpr std::uint64_t highs = lanes(std::uint64_t{1} << (laneBits - 1));
    constexpr std::uint64_t caseBits = lanes(0x20);
    const std::uint64_t letters = lanes(static_cast<std::uint8_t>(letter));
    std::size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (std::uint64_t word; i + perWord <= text.size(); i += perWord) {
            std::memcpy(&word, text.data() + i, sizeof word);
            const std::uint64_t x = (word | caseBits) ^ letters;
            // Exact for the lowest zero lane; lanes above it may show as zero falsely.
            if (const std::uint64_t zero = (x - ones) & ~x & highs) return i + std::countr_zero(zero) / laneBits;
        }
    }
    for (; i < text.size(); ++i)
        if ((codeOf(text[i]) | 0x20) == static_cast<std::uint32_t>(letter)) return i;
    return std::basic_string_view<Char>::npos;
}

/// Where the first "object" (its letters in any case) stands in text at or after
/// `from`; npos where there is none. Its rarest letter, j, is searched for, and the
/// word is tried around each one.
template <class Char>
std::size_t findObjectWord(std::basic_string_view<Char> text, std::size_t from)
{
    static constexpr std::string_view word = "object";
    constexpr std::size_t before = word.find('j');
    for (std::size_t j = from + before;; ++j) {
        j = findLetter(text, j, 'j');
        if (j == std::basic_string_view<Char>::npos || j - before + word.size() > text.size())
            return std::basic_string_view<Char>::npos;
        const std::size_t start = j - before;
        std::size_t k = 0;
        while (k < word.size() && (codeOf(text[start + k]) | 0x20) == static_cast<std::uint32_t>(word[k])) ++k;
        if (k == word.size()) return start;
    }
}

/// Where the line that holds `from` ends: at the first CR or LF from there, or at the
/// end of the text. Bytes are searched for each of the two at once.
template <class Char>
std::size_t lineEnd(std::basic_string_view<Char> text, std::size_t from)
{
    if constexpr (sizeof(Char) == 1) {
        const Char* at = text.data() + from;
        const std::size_t rest = text.size() - from;
        const void* cr = std::memchr(at, '\r', rest);
        const std::size_t upTo = cr ? static_cast<std::size_t>(static_cast<const Char*>(cr) - at) : rest;
        const void* lf = std::memchr(at, '\n', upTo);
        return from + (lf ? static_cast<std::size_t>(static_cast<const Char*>(lf) - at) : upTo);
    } else {
        std::size_t end = from;
        while (end < text.size() && text[end] != Char('\r') && text[end] != Char('\n')) ++end;
        return end;
    }
}

/// Calls fn with each line, as ForEachLine splits the text, that mentions the word
/// object: the text is searched for the word, and only the lines around it are cut out.
template <class Char, class Fn>
void forEachLineMentioningObject(std::basic_string_view<Char> text, Fn fn)
{
    text = text.substr(0, std::min(text.find(Char('\0')), text.size()));
    const auto isBreak = [](Char c) { return c == Char('\r') || c == Char('\n'); };
    for (std::size_t from = 0;;) {
        const std::size_t hit = findObjectWord(text, from);
        if (hit == std::basic_string_view<Char>::npos) return;
        std::size_t start = hit;
        while (start > 0 && !isBreak(text[start - 1])) --start;
        const std::size_t end = lineEnd(text, hit);
        fn(text.substr(start, end - start));
        if (end >= text.size()) return;
        from = end + 1;
    }
}

template <class Char, class Decode>
void addClassNames(std::basic_string_view<Char> Text, TStringList& ClassList, Decode decode)
{
    // A skin names the same few classes on thousands of lines. A name whose text after
    // the colon was met before is the same entry again, which the duplicates removal
    // drops: it is passed over here, so that the list to sort holds each text once,
    // in the order of first mention.
    std::unordered_set<std::basic_string_view<Char>> seen;
    forEachLineMentioningObject(Text, [&](std::basic_string_view<Char> line) {
        const std::size_t colon = line.find(Char(':'));
        if (colon == std::basic_string_view<Char>::npos) return;
        const std::basic_string_view<Char> after = line.substr(colon + 1);
        if (!seen.insert(after).second) return;
        ClassList.Add(normalisedClassName(Trim(decode(after))));
    });
}

} // namespace

void GetClassListFromBinFile(const String& BinFile, TStringList& ClassList)
{
    auto memStream = std::make_unique<TMemoryStream>();
    memStream->LoadFromFile(BinFile);
    auto strStream = std::make_unique<TStringStream>();
    memStream->SetPosition(0);
    // The scan below takes only lines that mention the word object, and stops at the
    // first NUL: the rendering leaves out the property records that hold neither a j
    // nor a NUL, which reads and fails as the whole rendering does and takes a fraction
    // of its time and memory.
    strStream->WriteAll(formfile::ObjectBinaryToObjectLines(memStream->Memory()));
    // Both streams are released on return, one after the other: the file's bytes and
    // the rendering then leave one free block, which the loader's own read of the file
    // takes again, on memory already in use, rather than on fresh pages.

    // The scan reads the rendering's bytes where they lie: the ANSI code page makes each
    // byte one character, and ASCII characters only of ASCII bytes, so that its lines,
    // "object" and the colons are where they are in the DataString, and only the names
    // after the colons need decoding. (Splitting the text into a string list, joining it
    // and splitting it again would give the same lines.)
    ClassList.Clear();
    ClassList.SetDuplicates(dupIgnore);
    addClassNames(strStream->Memory(), ClassList, [](std::string_view name) { return formfile::decodeAnsi(name); });
    detail::StringListDuplicatesRemove(ClassList);
}

void GetClassListFromString(String Source, TStringList& ClassList)
{
    ClassList.Clear();
    // The lines as a string list holds them, looked at where they lie.
    addClassNames(std::u16string_view(Source), ClassList, [](std::u16string_view name) { return name; });
    detail::StringListDuplicatesRemove(ClassList);
}

void detail::StringListDuplicatesRemove(TStringList& stringList)
{
    stringList.Sort();
    TStringList distinct;
    distinct.SetSorted(true);
    distinct.SetDuplicates(dupIgnore);
    distinct.BeginUpdate();
    for (int i = 0; i < stringList.Count(); ++i) distinct.Add(stringList.Get(i));
    distinct.EndUpdate();
    // Copies the strings and the sorted flag, dupIgnore and case insensitivity.
    stringList.Assign(&distinct);
}

} // namespace OmbrelU
