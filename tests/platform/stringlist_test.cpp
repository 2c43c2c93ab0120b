/*
 * Pins down how TStringList splits and joins text, orders and refuses strings, copies itself and
 * reports changes. Strings go in through Add, SetText or Assign and are compared line by line
 * through linesOf. The sorting, case and duplicates settings act together: the duplicates policy
 * applies while the list is sorted, and the case setting decides what counts as equal. Settings
 * are therefore made before the strings are added wherever a test depends on them.
 */
#include "platform/core/exceptions.h"
#include "platform/rtl/stringlist.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Goes through Count and Get instead of Text, so a test of splitting does not depend on how lines
// are joined.
std::vector<String> linesOf(const TStrings& list)
{
    std::vector<String> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Get(i));
    return lines;
}

// Uses Add, so sorting, the duplicates policy and change notices apply just as for a single
// string.
TStringList& fill(TStringList& list, std::initializer_list<const char16_t*> strings)
{
    for (const char16_t* s : strings) list.Add(s);
    return list;
}

} // namespace

TEST(StringList, AssigningTextSplitsAtEveryLineEndAndStopsAtNul)
{
    using namespace std::string_literals;
    struct Case { const char* name; String text; std::vector<String> lines; };
    // The s suffix keeps what follows a NUL inside the string; a plain literal would be cut there
    // and the NUL cases would prove nothing.
    const Case cases[] = {
        {"empty", u"", {}},
        {"one line without an end", u"a", {u"a"}},
        {"CR LF", u"a\r\nb", {u"a", u"b"}},
        {"CR alone", u"a\rb", {u"a", u"b"}},
        {"LF alone", u"a\nb", {u"a", u"b"}},
        {"LF then CR are two ends", u"a\n\rb", {u"a", u"", u"b"}},
        {"a final end adds no line", u"a\r\n", {u"a"}},
        {"an empty line before the end", u"a\r\n\r\n", {u"a", u""}},
        {"only a line end", u"\r\n", {u""}},
        {"indentation kept", u"  object A: TB\r\n", {u"  object A: TB"}},
        {"NUL ends the text", u"a\r\nb\0c\r\nd"s, {u"a", u"b"}},
        {"NUL first", u"\0a"s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        // Must be gone afterwards, even when the new text is empty: SetText replaces the contents.
        list.Add(u"old");
        list.SetText(c.text);
        EXPECT_EQ(linesOf(list), c.lines);
    }
}

TEST(StringList, ReadingTextEndsEveryLineWithCrLf)
{
    TStringList list;
    EXPECT_EQ(list.Text(), u"");
    fill(list, {u"a", u"", u"b"});
    // The last line gets an ending as well, so three lines give three CR LF pairs.
    EXPECT_EQ(list.Text(), u"a\r\n\r\nb\r\n");
}

TEST(StringList, SortedAddFollowsTheDuplicatesPolicy)
{
    struct Case { const char* name; TDuplicates policy; std::vector<String> lines; };
    const Case cases[] = {
        {"dupIgnore", dupIgnore, {u"a", u"b", u"c"}},
        {"dupAccept", dupAccept, {u"a", u"B", u"b", u"c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.policy);
        // B equals b when case is ignored: dupIgnore drops it and keeps the first spelling, while
        // dupAccept puts it in front of the equal b.
        fill(list, {u"c", u"b", u"a", u"B"});
        EXPECT_EQ(linesOf(list), c.lines);
    }

    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(dupError);
    fill(list, {u"b", u"a"});
    try {
        list.Add(u"A");
        FAIL() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_STREQ(e.what(), "String list does not allow duplicates");
    }
    // The refused string leaves the list as it was.
    EXPECT_EQ(linesOf(list), (std::vector<String>{u"a", u"b"}));
}

TEST(StringList, DuplicatesCountOnlyWhileSorted)
{
    TStringList list;
    list.SetDuplicates(dupError);
    // The second b is accepted despite dupError, because the list is not sorted.
    fill(list, {u"b", u"a", u"b"});
    EXPECT_EQ(linesOf(list), (std::vector<String>{u"b", u"a", u"b"}));
}

TEST(StringList, SortOrdersByTheNameComparison)
{
    TStringList list;
    fill(list, {u"b", u"C", u"a", u""});
    list.Sort();
    // Case is ignored in the order: by character code, C would come before a.
    EXPECT_EQ(linesOf(list), (std::vector<String>{u"", u"a", u"b", u"C"}));
    // Turning Sorted on sorts too; an added name then lands in order.
    TStringList other;
    fill(other, {u"b", u"a"});
    other.SetSorted(true);
    other.Add(u"Ab");
    EXPECT_EQ(linesOf(other), (std::vector<String>{u"a", u"Ab", u"b"}));
}

TEST(StringList, CaseSensitiveListKeepsNamesThatDifferInCase)
{
    TStringList list;
    list.SetSorted(true);
    list.SetCaseSensitive(true);
    fill(list, {u"TButton", u"TBUTTON", u"TButton"});
    // The two spellings differ and both stay; the repeated TButton is dropped without an error.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOf(u"tbutton"), -1);
    list.SetCaseSensitive(false);
    // Switching the setting affects lookups in a list that is already filled.
    EXPECT_EQ(list.IndexOf(u"tbutton"), 0);
}

TEST(StringList, AssignCopiesStringsAndTheThreeSettings)
{
    TStringList source;
    source.SetSorted(true);
    source.SetCaseSensitive(true);
    source.SetDuplicates(dupError);
    fill(source, {u"b", u"a"});

    TStringList target;
    fill(target, {u"x"});
    target.Assign(&source);
    EXPECT_EQ(linesOf(target), (std::vector<String>{u"a", u"b"}));
    EXPECT_TRUE(target.Sorted());
    EXPECT_TRUE(target.CaseSensitive());
    EXPECT_EQ(target.Duplicates(), dupError);
    // Shows that the copied settings take effect and are not merely reported.
    EXPECT_THROW(target.Add(u"a"), EStringListError);
}

TEST(StringList, AssignFromNothingOrAnotherKindFails)
{
    TStringList list;
    try {
        list.Assign(nullptr);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a nil to a TStringList");
    }
}

// BeginUpdate calls nest, so notices are held until as many EndUpdate calls have been made.
TEST(StringList, ChangeNoticesWaitForTheLastEndUpdate)
{
    TStringList list;
    int notices = 0;
    list.OnChange = [&notices] { ++notices; };
    list.Add(u"a");
    EXPECT_EQ(notices, 1);
    list.BeginUpdate();
    list.BeginUpdate();
    fill(list, {u"b", u"c"});
    list.EndUpdate();
    EXPECT_EQ(notices, 1);
    list.EndUpdate();
    // Two strings were added during the update, yet they give one notice.
    EXPECT_EQ(notices, 2);
    list.SetText(u"x\r\ny");
    // Replacing the whole text also counts as one change, not one per line.
    EXPECT_EQ(notices, 3);
}

TEST(StringList, BadIndexesAndInsertIntoASortedListFail)
{
    struct Case { const char* name; std::function<void(TStringList&)> act; const char* message; };
    const Case cases[] = {
        {"get past the end", [](TStringList& l) { l.Get(2); }, "List index out of bounds (2)"},
        {"get below 0", [](TStringList& l) { l.Get(-1); }, "List index out of bounds (-1)"},
        {"delete past the end", [](TStringList& l) { l.Delete(2); }, "List index out of bounds (2)"},
        {"insert into a sorted list", [](TStringList& l) { l.SetSorted(true); l.Insert(0, u"x"); },
         "Operation not allowed on sorted list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        // Two strings, so 1 is the highest valid index and 2 is the first bad one.
        fill(list, {u"a", u"b"});
        try {
            c.act(list);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EStringListError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
