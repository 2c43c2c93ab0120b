/*
 * Checks how the list of class names is drawn from a skin, either from its text rendering or from
 * the binary file. The text is scanned for lines that mention object; what follows the first colon
 * is trimmed, form and frame names are reduced to a base name, and the result lands in a sorted
 * list without duplicates. The file tests write their bytes to a temporary folder and read them
 * back through the file function. The last test ties both routes together by requiring equal lists
 * from the same skin.
 */
#include "program/ombrelu.h"

#include "formfile/objecttext.h"
#include "formfile/textcodec.h"
#include "platform/core/exceptions.h"
#include "platform/text/strutils.h"
#include "paths.h"
#include "skintext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace platform;
using OmbrelU::GetClassListFromBinFile;
using OmbrelU::GetClassListFromString;

namespace {

using Entries = std::vector<String>;

// Keeps the list's own order, so comparing the result also checks the sorting.
Entries entriesOf(const TStringList& list)
{
    Entries entries;
    for (int i = 0; i < list.Count(); ++i) entries.push_back(list.Get(i));
    return entries;
}

Entries classListOf(const String& rendering)
{
    TStringList list;
    GetClassListFromString(rendering, list);
    return entriesOf(list);
}

// A skin file compiled from text, in a folder of the test's own.
class SkinFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_dir = std::filesystem::temp_directory_path() / ("tarnwick-classlist-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    String writeFile(const char* name, const std::string& bytes) const
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return fromUtf8((m_dir / name).string());
    }

    std::filesystem::path m_dir;
};

} // namespace

TEST(ClassList, TakesTheTextAfterTheFirstColonOfEveryLineMentioningObject)
{
    using namespace std::string_literals;
    struct Case { const char* name; String rendering; Entries entries; };
    // Expected entries stand in sorted order, not in order of appearance. TForm1 comes out as
    // TForm because form names are reduced, and a quoted caption keeps its closing quote because
    // the text is cut only at the colon: 'Object: Size' leaves Size'.
    const Case cases[] = {
        {"form, button and edit",
         u"object Form1: TForm1\r\n  Caption = 'Hi'\r\n  object Button1: TButton\r\n  end\r\n"
         u"  object Edit1: TEdit\r\n  end\r\nend\r\n",
         {u"TButton", u"TEdit", u"TForm"}},
        {"an object without a name has no colon", u"object Form1: TForm1\r\n  object TEdit\r\n  end\r\nend\r\n", {u"TForm"}},
        {"inherited and inline lines need object elsewhere",
         u"inherited Form1: TForm1\r\n  inline Frame1: TFrame1\r\n  end\r\n  inherited ObjectList: TListBox\r\n  end\r\nend\r\n",
         {u"TListBox"}},
        {"a child position stays on the name", u"  object Button1: TButton [2]\r\n", {u"TButton [2]"}},
        {"a property line mentioning object", u"    Caption = 'Object: Size'\r\n", {u"Size'"}},
        {"only the first colon counts", u"object A: B: C\r\n", {u"B: C"}},
        {"a header ending at the colon sorts first", u"object A: TLabel\r\nobject B:\r\n", {u"", u"TLabel"}},
        {"object in any case, anywhere", u"  OBJECT X: TTimer\r\n  x = 'objects:TImage'\r\n", {u"TImage'", u"TTimer"}},
        {"near misses just before the word", u"ob objec oobject A: TPanel\r\nxobjecT: TMemo\r\n", {u"TMemo", u"TPanel"}},
        {"the word ending the text", u"x: TShape object", {u"TShape object"}},
        {"letters beyond ASCII are no letters of the word", u"\u014f\u0102ject x: A\r\n\u00cfbject y: B\r\n", {}},
        {"empty text", u"", {}},
        {"no qualifying line", u"Caption = 'x'\r\nend\r\n", {}},
        {"a NUL ends the scan", u"object A: TButton\0\r\nobject B: TEdit\r\n"s, {u"TButton"}},
        {"lines ended by LF or CR alone", u"object A: TButton\nobject B: TEdit\robject C: TLabel", {u"TButton", u"TEdit", u"TLabel"}},
        {"a byte-order mark read in the ANSI code page", u"\u00ef\u00bb\u00bfobject Form1: TForm1\r\n", {u"TForm"}},
        {"surrounding controls are trimmed", u"object A:\t TButton \x01\r\n", {u"TButton"}},
        {"a j at the very start", u"j\r\nJo: x\r\nobject A: TEdit\r\n", {u"TEdit"}},
        {"many j before the word, far into the text",
         u"  Hint = 'jjj JJJ jab ojbect objec jobject'\r\n  Caption = 'ajax majestic object: done'\r\n",
         {u"done'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classListOf(c.rendering), c.entries);
    }
    // The word at every place within the machine words that the search takes at once.
    for (std::size_t offset = 0; offset < 20; ++offset) {
        SCOPED_TRACE(offset);
        // The run of j puts letters of the word itself before the match. The line below stops one
        // letter short, at objec, and must give nothing at the same offsets.
        EXPECT_EQ(classListOf(String(offset, u'j') + u"ObJeCt A: TMemo"), Entries{u"TMemo"});
        EXPECT_EQ(classListOf(String(offset, u'.') + u"objec: TMemo" + String(offset, u'j')), Entries{});
    }
    // Names that differ only in case count once; which of them stays is not fixed.
    const Entries once = classListOf(u"object A: TButton\r\nobject B: TBUTTON\r\nobject C: tbutton\r\n");
    // Stops here on any other size, since the next line reads the first element.
    ASSERT_EQ(once.size(), 1u);
    EXPECT_TRUE(SameText(once[0], u"TButton"));
}

TEST(ClassList, FormAndFrameClassesMapToTheirBaseNames)
{
    struct Case { const char16_t* className; const char16_t* entry; };
    // These results fit a search for tform, tfrm or tframe in any case and at any place in the
    // name. TPlatformPanel holds tform in its middle and becomes TForm, while TMainForm and
    // TFindForm have an n or d before Form and stay whole. TFrmFrame holds tfrm but not tframe, so
    // it counts as a form.
    const Case cases[] = {
        {u"TForm1", u"TForm"},        {u"TFormMain", u"TForm"},   {u"TfrmMain", u"TForm"},
        {u"tform2", u"TForm"},        {u"TPlatformPanel", u"TForm"}, {u"TMainForm", u"TMainForm"},
        {u"TFrame1", u"TFrame"},      {u"TMyTFrame", u"TFrame"},  {u"TFrmFrame", u"TForm"},
        {u"TObjectFrame", u"TFrame"}, {u"TFindForm", u"TFindForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.className));
        EXPECT_EQ(classListOf(String(u"object X: ") + c.className + u"\r\n"), Entries{c.entry});
    }
}

TEST(ClassList, ReplacesTheListsContentsAndLeavesItSortedAndIgnoringDuplicates)
{
    TStringList list;
    // Case sensitivity and duplicates start out opposite to what is checked below, so the call
    // itself must have changed them.
    list.SetCaseSensitive(true);
    list.SetDuplicates(dupAccept);
    list.Add(u"Stale");
    GetClassListFromString(u"object A: TEdit\r\nobject B: TButton\r\n", list);
    EXPECT_EQ(entriesOf(list), (Entries{u"TButton", u"TEdit"}));
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(list.Duplicates(), dupIgnore);
    EXPECT_FALSE(list.CaseSensitive());
    // Later additions show the settings at work: tedit is dropped as equal to TEdit, and TAction
    // goes to the front instead of the end.
    list.Add(u"tedit");
    list.Add(u"TAction");
    EXPECT_EQ(entriesOf(list), (Entries{u"TAction", u"TButton", u"TEdit"}));
}

TEST(ClassList, ASortedListSetToDupErrorRejectsASecondEqualName)
{
    TStringList list;
    // The setting of a list that is already sorted stays in force, unlike the dupAccept of the
    // test above, which ended as dupIgnore. The two names differ only in case and still collide.
    list.SetSorted(true);
    list.SetDuplicates(dupError);
    try {
        GetClassListFromString(u"object A: TButton\r\nobject B: tbutton\r\n", list);
        FAIL() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_STREQ(e.what(), "String list does not allow duplicates");
    }
}

TEST_F(SkinFileTest, ReadsTheClassListOfASkinFile)
{
    const String file = writeFile("form.bin", testsupport::skinFromText(
        "object Form1: TForm1\n"
        "  object Button1: TButton\n    Caption = 'Object: Size'\n  end\n"
        "  object Edit1: TEdit\n  end\n"
        "  object Button2: TButton\n  end\n"
        "end\n"));
    TStringList list;
    list.SetSorted(true);
    // The skin holds two TButton objects, yet no error is expected here. This differs from the
    // string function, which raises one for a list set up the same way.
    list.SetDuplicates(dupError);
    GetClassListFromBinFile(file, list);
    // Size' comes from the caption line, because the file is scanned as rendered text and not
    // object by object.
    EXPECT_EQ(entriesOf(list), (Entries{u"Size'", u"TButton", u"TEdit", u"TForm"}));
}

TEST_F(SkinFileTest, AnIdentifierHoldingANulEndsTheScanOfTheFile)
{
    using namespace std::string_literals;
    // Form1: TForm1 { Cursor = a<NUL>b; Button1: TButton {}; Edit1: TEdit {} }, the
    // identifier coming first: a writer stores any name's bytes.
    const std::string skin = "TPF0\x06TForm1\x05" "Form1"s + "\x06" "Cursor\x07\x03" "a\0b"s + "\0"s
                             + "\x07TButton\x07" "Button1\0\0"s + "\x05TEdit\x05" "Edit1\0\0"s + "\0"s;
    TStringList list;
    GetClassListFromBinFile(writeFile("nul.bin", skin), list);
    EXPECT_EQ(entriesOf(list), Entries{u"TForm"});
}

TEST_F(SkinFileTest, ALineBreakInAnObjectNameEndsTheLineThere)
{
    using namespace std::string_literals;
    // Form1: TForm1 { "A:<LF>x": TButton {}; "B:<CR>y": TEdit {} }: each header line ends
    // at its colon, and what follows the break mentions no object.
    const std::string skin = "TPF0\x06TForm1\x05" "Form1\0"s + "\x07TButton\x04" "A:\nx\0\0"s
                             + "\x05TEdit\x04" "B:\ry\0\0"s + "\0"s;
    TStringList list;
    GetClassListFromBinFile(writeFile("breaks.bin", skin), list);
    // Both broken headers give an empty name. The two count as one entry, which sorts before
    // TForm.
    EXPECT_EQ(entriesOf(list), (Entries{u"", u"TForm"}));
}

TEST_F(SkinFileTest, NamesOutsideAsciiArriveAsTheAnsiReadingOfTheirUtf8)
{
    const std::string className = "T\xD0\x9A\xD0\xBD\xD0\xBE\xD0\xBF\xD0\xBA\xD0\xB0"; // TКнопка
    const String file = writeFile("form.bin", testsupport::skinFromText(
        "object Form1: TForm1\n  object B: " + className + "\n  end\nend\n"));
    TStringList list;
    GetClassListFromBinFile(file, list);
    const Entries entries = entriesOf(list);
    ASSERT_EQ(entries.size(), 2u);
    // Searched for instead of compared as a whole list, because where a name outside ASCII sorts
    // relative to TForm depends on the locale. Each Cyrillic letter is two bytes of UTF-8, which
    // decodeAnsi takes as ANSI text, so the expected name is built by the same decoding.
    EXPECT_NE(std::find(entries.begin(), entries.end(), formfile::decodeAnsi(className)), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), u"TForm"), entries.end());
}

TEST_F(SkinFileTest, AFileThatCannotBeReadLeavesTheListUntouched)
{
    const String noSkin = writeFile("text.bin", "object Form1: TForm1\r\nend\r\n");
    // By the layout spelled out in the NUL test, ten bytes are the signature (4), the length byte
    // (1) and TForm (5). The length promises six characters, so reading fails inside the class
    // name.
    const String cut = writeFile("cut.bin", testsupport::skinFromText("object Form1: TForm1\nend\n").substr(0, 10));
    const String missing = fromUtf8((m_dir / "missing.bin").string());
    struct Case { const char* name; String file; std::string message; };
    const Case cases[] = {
        {"missing", missing, "Cannot open file \"" + (m_dir / "missing.bin").string() + "\". No such file or directory"},
        {"no signature", noSkin, "Invalid stream format"},
        {"cut short", cut, "Stream read error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        list.Add(u"Kept");
        try {
            GetClassListFromBinFile(c.file, list);
            ADD_FAILURE() << "no error";
        } catch (const formfile::Exception& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // The old entry survives only if the whole file is read and converted before the list is
        // cleared. Callers can thus keep showing the previous list after an error.
        EXPECT_EQ(entriesOf(list), Entries{u"Kept"});
    }
}

TEST(ClassList, EveryRealSkinGivesASortedListOfDistinctTrimmedNames)
{
    for (const auto& skin : testsupport::realSkins()) {
        SCOPED_TRACE(skin.filename().string());
        TStringList list;
        // A skin that throws ends the whole test here, so the skins after it are not checked in
        // that run; the trace names the one that failed.
        ASSERT_NO_THROW(GetClassListFromBinFile(fromUtf8(skin.string()), list));
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(Trim(list.Get(i)), list.Get(i));
            if (i > 0) {
                // Strictly less covers order and distinctness at once: TButton next to TBUTTON
                // would compare as 0 and fail.
                EXPECT_LT(AnsiCompareText(list.Get(i - 1), list.Get(i)), 0);
            }
        }
        // The file's list is the list of its rendering read in the ANSI code page.
        TStringList fromText;
        // Repeats the file route by hand: binary to text, text decoded as ANSI, then the scan. A
        // change to any of these steps inside the file function must be matched here.
        GetClassListFromString(formfile::decodeAnsi(formfile::ObjectBinaryToText(testsupport::readFile(skin))), fromText);
        EXPECT_EQ(entriesOf(list), entriesOf(fromText));
    }
}
