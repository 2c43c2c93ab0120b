// OmbrelU's class list: the class names that a skin's text rendering mentions.

#include "program/ombrelu.h"

#include "platform/rtl/objecttext.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/strutils.h"

#include <algorithm>
#include <memory>

namespace OmbrelU {

using namespace platform;

namespace {

// The class name that an object header line holds after its colon, with form and
// frame classes mapped to their base names.
String normalisedClassName(String name)
{
    const String upper = UpperCase(name);
    if (Pos(u"TFORM", upper) > 0 || Pos(u"TFRM", upper) > 0) name = u"TForm";
    if (Pos(u"TFRAME", UpperCase(name)) > 0) name = u"TFrame";
    return name;
}

/// Whether the line holds "object" in any ASCII letter case: Pos of "OBJECT" in the
/// line's UpperCase, without making that copy of each line.
bool containsObject(std::u16string_view line)
{
    constexpr std::u16string_view word = u"OBJECT";
    return std::search(line.begin(), line.end(), word.begin(), word.end(), [](char16_t c, char16_t upper) {
               return c == upper || c == upper + (u'a' - u'A');
           }) != line.end();
}

} // namespace

void GetClassListFromBinFile(const String& BinFile, TStringList& ClassList)
{
    auto memStream = std::make_unique<TMemoryStream>();
    memStream->LoadFromFile(BinFile);
    auto strStream = std::make_unique<TStringStream>();
    memStream->SetPosition(0);
    ObjectBinaryToText(*memStream, *strStream);
    memStream.reset();

    // The scan takes the text's lines as a string list does (splitting them, joining and
    // splitting them again would give the same lines).
    const String text = strStream->DataString();
    strStream.reset();

    ClassList.Clear();
    ClassList.SetDuplicates(dupIgnore);
    GetClassListFromString(text, ClassList);
}

void GetClassListFromString(String Source, TStringList& ClassList)
{
    ClassList.Clear();
    // The lines as a string list holds them, looked at where they lie.
    ForEachLine(Source, [&ClassList](std::u16string_view line) {
        // "object" anywhere in the line, in any ASCII case; then the text after its first
        // colon.
        if (!containsObject(line)) return;
        const std::size_t colon = line.find(u':');
        if (colon == std::u16string_view::npos) return;
        ClassList.Add(normalisedClassName(Trim(line.substr(colon + 1))));
    });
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
