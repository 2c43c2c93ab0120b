// OmbrelU's class list: the class names that a skin's text rendering mentions.

#include "program/ombrelu.h"

#include "platform/rtl/objecttext.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/strutils.h"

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

/// Whether "object" occurs in the line in any ASCII letter case: the same answer as
/// searching the upper-cased line for "OBJECT", without making that copy per line.
bool mentionsObject(std::u16string_view line)
{
    constexpr std::u16string_view word = u"OBJECT";
    for (std::size_t i = 0; i + word.size() <= line.size(); ++i)
        if (SameText(line.substr(i, word.size()), word)) return true;
    return false;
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

    // Splitting and joining again: the scan sees the lines up to any NUL, with CR LF ends.
    TStringList lines;
    lines.SetText(strStream->DataString());
    strStream.reset();

    ClassList.Clear();
    ClassList.SetDuplicates(dupIgnore);
    GetClassListFromString(lines.Text(), ClassList);
}

void GetClassListFromString(String Source, TStringList& ClassList)
{
    ClassList.Clear();
    TStringList lines;
    lines.SetText(Source);
    for (int i = 0; i < lines.Count(); ++i) {
        String line = lines.Get(i);
        // "object" anywhere in the line, in any case; then the text after its first colon.
        if (!mentionsObject(line)) continue;
        const std::size_t colon = Pos(u":", line);
        if (colon == 0) continue;
        Delete(line, 1, colon);
        ClassList.Add(normalisedClassName(Trim(line)));
    }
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
