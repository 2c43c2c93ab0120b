/*
 * Checks how the names in a string list, or the class names in a skin file, are matched to
 * catalogue classes and then filed in the class registry. Matching is tested through FindAnyClass
 * alone; filing is tested through registerList, registerEntries or RegisterComponentFromBin. The
 * fixture resets the registry around each test and remembers its size, so filed() can report just
 * the additions, in the order they were made.
 */
#include "program/ombrelu.h"

#include "platform/core/classregistry.h"
#include "platform/core/exceptions.h"
#include "platform/text/strutils.h"
#include "paths.h"
#include "skintext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace platform;
using OmbrelU::RegisterComponentFromList;
using OmbrelU::detail::FindAnyClass;

namespace {

using Names = std::vector<std::u16string_view>;

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetClassRegistry();
        // Measured after the reset, because the reset registry need not be empty; what it already
        // holds must not count as filed by the test.
        m_start = registeredClasses().size();
    }
    void TearDown() override { resetClassRegistry(); }

    // The names of the classes filed since the test began.
    Names filed() const
    {
        Names names;
        const auto all = registeredClasses();
        // Relies on new classes being appended behind the first m_start entries, so a test must
        // not reset the registry before calling this.
        for (std::size_t i = m_start; i < all.size(); ++i) names.push_back(all[i]->name());
        return names;
    }

    static void registerList(std::initializer_list<const char16_t*> entries)
    {
        TStringList list;
        for (const char16_t* entry : entries) list.Add(entry);
        RegisterComponentFromList(list);
    }

    std::size_t m_start = 0;
};

std::u16string_view foundName(const String& entry)
{
    const ClassInfo* found = FindAnyClass(entry);
    // A miss becomes "-", which lets the tables hold hits and misses in one column.
    return found ? found->name() : u"-";
}

} // namespace

// A class is filed before its ancestors, nearest first, and an ancestor already present is not
// filed again. TButton brings TWinControl and TControl, so TEdit adds only TCustomEdit after
// itself. The empty entry adds nothing.
TEST_F(RegistrationTest, AClassListRegistersEachFoundClassWithItsAncestors)
{
    registerList({u"", u"TButton", u"TEdit", u"TForm"});
    EXPECT_EQ(filed(), (Names{u"TButton", u"TCustomButton", u"TButtonControl", u"TWinControl", u"TControl",
                              u"TEdit", u"TCustomEdit",
                              u"TForm", u"TCustomForm", u"TScrollingWinControl"}));
    // Compares pointers: the registry hands out the same ClassInfo that the catalogue search
    // finds, and its lookup ignores case.
    EXPECT_EQ(GetClass(u"tform"), FindAnyClass(u"TForm"));
    // The same list again registers nothing new.
    const std::size_t after = registeredClasses().size();
    registerList({u"", u"TButton", u"TEdit", u"TForm"});
    EXPECT_EQ(registeredClasses().size(), after);
}

// The comparison ignores case and catalogue order decides between several matches. "Button" ends
// both TButton and TCustomButton, and the latter is found. "TAction" gives THintAction, because
// the t of "Hint" serves as its first letter. An entry longer than a class name cannot match it,
// and an empty entry finds nothing although it would end any name.
TEST_F(RegistrationTest, AnEntryFindsTheFirstCatalogueClassEndingWithIt)
{
    struct Case { const char16_t* entry; std::u16string_view found; };
    const Case cases[] = {
        {u"Button", u"TCustomButton"},
        {u"Edit", u"TCustomEdit"},
        {u"Label", u"TCustomLabel"},
        {u"Form", u"TCustomForm"},
        {u"Menu", u"TMenu"},
        {u"Dialog", u"TCommonDialog"},
        {u"TAction", u"THintAction"},
        {u"TScrollWindow", u"TScrollBarStyleHook.TScrollWindow"},
        {u"TStyleHook", u"TEditStyleHook"},
        {u"tbutton", u"TButton"},
        {u"TFrame", u"-"},
        {u"TPanel", u"-"},
        {u"TActionList", u"-"},
        {u"TButton [2]", u"-"},
        {u"Size'", u"-"},
        {u"XTMultiReadExclusiveWriteSynchronizer", u"-"},
        {u"", u"-"},
    };
    for (const auto& c : cases) {
        // Names the table row in a failure message, since all rows share the same expectation.
        SCOPED_TRACE(toUtf8(c.entry));
        EXPECT_EQ(foundName(c.entry), c.found);
    }
    // TEvent finds the program's own class, not the synchronisation event.
    const ClassInfo* event = FindAnyClass(u"TEvent");
    // Asserted, not expected, because the next check dereferences the pointer.
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->moduleName(), u"SkinEventU");
}

// A full name can be shadowed by an earlier, longer name with the same ending, as "TAction" is by
// THintAction. This table pins the names that must resolve to themselves, so adding or reordering
// catalogue classes can break it.
TEST_F(RegistrationTest, EveryComponentClassIsTheFirstMatchForItsOwnName)
{
    struct Case { const char16_t* name; bool control; };
    const Case cases[] = {
        {u"TCustomLabel", true}, {u"TLabel", true}, {u"TCustomEdit", true}, {u"TEdit", true},
        {u"TButtonControl", true}, {u"TCustomButton", true}, {u"TButton", true}, {u"TScrollBar", true},
        {u"TScrollBarStyleHook.TScrollWindow", true}, {u"TImage", true}, {u"TTimer", false},
        {u"TCustomTrayIcon", false}, {u"TComponent", false}, {u"TBasicAction", false}, {u"TDataModule", false},
        {u"TCommonDialog", false}, {u"TOpenDialog", false}, {u"TSaveDialog", false}, {u"TCustomFileDialog", false},
        {u"TCustomFileOpenDialog", false}, {u"TFileOpenDialog", false}, {u"TCustomFileSaveDialog", false},
        {u"TFileSaveDialog", false}, {u"TCustomTaskDialog", false}, {u"TScrollingWinControl", true},
        {u"TCustomForm", true}, {u"TForm", true}, {u"TCustomDockForm", true}, {u"TScreen", false},
        {u"TApplication", false}, {u"TCustomImageList", false}, {u"THintAction", false},
        {u"TCustomGestureManager", false}, {u"TControl", true}, {u"TWinControl", true}, {u"TGraphicControl", true},
        {u"TCustomControl", true}, {u"THintWindow", true}, {u"TDragImageList", false}, {u"TImageList", false},
        {u"TCustomPanningWindow", true}, {u"TCustomHintWindow", true}, {u"TCustomHint", false},
        {u"TContainedAction", false}, {u"TCustomActionList", false}, {u"TCustomAction", false},
        {u"TMenuItem", false}, {u"TMenu", false}, {u"TMainMenu", false}, {u"TPopupMenu", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.name));
        const ClassInfo* found = FindAnyClass(c.name);
        // A null result leaves the whole test, so the rows after it go unchecked in that run.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name(), c.name);
        EXPECT_TRUE(found->isComponent());
        EXPECT_EQ(found->isControl(), c.control);
        EXPECT_TRUE(found->canCreate());
    }
}

// The same first-match rule for classes such as TFont and TStrings, which must be persistent
// without being components.
TEST_F(RegistrationTest, PersistentClassesThatAreNoComponentsAreCarriedUnderTheirNames)
{
    const char16_t* const names[] = {
        u"TImageMargins", u"TPersistent", u"TInterfacedPersistent", u"TCollectionItem", u"TCollection",
        u"TOwnedCollection", u"TStrings", u"TStringList", u"TFileTypeItem", u"TFileTypeItems",
        u"TFavoriteLinkItem", u"TFavoriteLinkItems", u"TTaskDialogProgressBar", u"TTaskDialogBaseButtonItem",
        u"TTaskDialogButtonItem", u"TTaskDialogRadioButtonItem", u"TTaskDialogButtons", u"TControlScrollBar",
        u"TGlassFrame", u"TGraphicsObject", u"TFont", u"TPen", u"TBrush", u"TCustomCanvas", u"TCanvas",
        u"TGraphic", u"TPicture", u"TMetafile", u"TBitmap", u"TIcon", u"TWICImage", u"TControlCanvas",
        u"TSizeConstraints", u"TMargins", u"TPadding", u"TCustomGestureCollectionItem", u"TCustomTouchManager",
        u"TTouchManager", u"TShortCutList",
    };
    for (const char16_t* name : names) {
        SCOPED_TRACE(toUtf8(name));
        const ClassInfo* found = FindAnyClass(name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name(), name);
        EXPECT_TRUE(found->isPersistent());
        EXPECT_FALSE(found->isComponent());
    }
}

// Being found is not enough to be filed: the lookup does find classes for "TEvent" and
// "TStyleHook", yet neither is registered. "TPanel", "TFrame" and the empty entry find no class at
// all.
TEST_F(RegistrationTest, EntriesThatEndOnNoPersistentClassRegisterNothing)
{
    registerList({u"TEvent", u"TStyleHook", u"Exception", u"TObject", u"TMemoryStream", u"TPanel", u"TFrame", u""});
    EXPECT_EQ(filed(), Names{});
}

// Five entries become three: "TEdit", "tedit" and the second "TEdit" collapse into one, and
// sorting puts "Button" first. The callback sees each remaining entry once, in that order.
TEST_F(RegistrationTest, AnUnsortedListIsReducedToDistinctNamesFirst)
{
    TStringList list;
    for (const char16_t* entry : {u"TEdit", u"tedit", u"Button", u"TEdit", u"TLabel"}) list.Add(entry);
    std::vector<String> seen;
    OmbrelU::detail::registerEntries(list, [&seen](const String& entry, const ClassInfo*, std::span<const ClassInfo* const>) {
        seen.push_back(entry);
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], u"Button");
    // Compared without case, so the test does not depend on which spelling of the duplicates
    // survives.
    EXPECT_TRUE(SameText(seen[1], u"TEdit"));
    EXPECT_EQ(seen[2], u"TLabel");
    // The caller's own list is changed: it stays sorted, free of duplicates and case-insensitive
    // after the call.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(list.Duplicates(), dupIgnore);
    EXPECT_FALSE(list.CaseSensitive());
    // Filing follows the sorted order. "Button" brings TCustomButton with its ancestors, so TLabel
    // later adds TCustomLabel and TGraphicControl but not TControl again.
    EXPECT_EQ(filed(), (Names{u"TCustomButton", u"TButtonControl", u"TWinControl", u"TControl",
                              u"TEdit", u"TCustomEdit", u"TLabel", u"TCustomLabel", u"TGraphicControl"}));
}

TEST_F(RegistrationTest, RegistersTheClassesOfASkinFileOrFailsBeforeRegisteringAny)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("tarnwick-registration-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // loader opens the file.
    std::ofstream(dir / "form.bin", std::ios::binary) << testsupport::skinFromText(
        "object Form1: TForm1\n  object Label1: TLabel\n  end\n  object Panel1: TPanel\n  end\nend\n");
    // Plain text instead of compiled skin bytes, which gives the read error; none.bin is never
    // created, which gives the open error.
    std::ofstream(dir / "bad.bin", std::ios::binary) << "object Label1: TLabel\r\n";

    EXPECT_THROW(OmbrelU::RegisterComponentFromBin(fromUtf8((dir / "bad.bin").string())), EReadError);
    EXPECT_THROW(OmbrelU::RegisterComponentFromBin(fromUtf8((dir / "none.bin").string())), EFOpenError);
    // Checked before the good file is loaded, because afterwards the list is no longer empty.
    EXPECT_EQ(filed(), Names{});
    OmbrelU::RegisterComponentFromBin(fromUtf8((dir / "form.bin").string()));
    // The root's class TForm1 leads to TForm and its ancestors, while TPanel contributes nothing.
    EXPECT_EQ(filed(), (Names{u"TForm", u"TCustomForm", u"TScrollingWinControl", u"TWinControl", u"TControl",
                              u"TLabel", u"TCustomLabel", u"TGraphicControl"}));
    std::filesystem::remove_all(dir);
}
