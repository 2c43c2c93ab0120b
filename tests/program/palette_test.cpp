// The preview palette: lenient loading makes the standard controls and non-visual
// components that the program does not carry, with their properties; strict loading
// never finds them.

#include "program/ombrelu.h"

#include "lenient/palette.h"
#include "lenient/palettekeys.h"
#include "lenient/placeholder.h"
#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/menus/menus.h"
#include "skinfiletest.h"

#include "formfile/exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;
using namespace lenient;

namespace {

namespace fs = std::filesystem;

// Every record below the form is of a class that the program does not carry. The order and the
// gaps matter: ActionList1 comes first and is where strict loading stops, ActivePage names Sheet2
// before either sheet is read, and the bars and the splitter store no Align.
constexpr std::string_view PaletteSkin = R"(object Form1: TForm1
  Width = 400
  Height = 300
  object ActionList1: TActionList
    Left = 8
    Top = 8
    object Action1: TAction
      Caption = 'Open'
      ShortCut = 16463
    end
  end
  object Table1: TTable
    DatabaseName = 'DB'
    TableName = 'people'
    Left = 40
    Top = 8
    object Table1Name: TStringField
      FieldName = 'NAME'
      Size = 40
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 250
    Width = 392
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 120
      end
      item
        Bevel = pbRaised
      end>
  end
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 392
    Height = 29
  end
  object Name1: TLabeledEdit
    Left = 200
    Top = 60
    Width = 121
    Height = 21
    EditLabel.Width = 27
    EditLabel.Height = 13
    EditLabel.Caption = 'Name'
    TabOrder = 0
  end
  object Splitter1: TSplitter
    Left = 0
    Top = 29
    Width = 3
    Height = 221
  end
  object Pages: TPageControl
    Left = 3
    Top = 29
    Width = 389
    Height = 221
    ActivePage = Sheet2
    Align = alClient
    object Sheet1: TTabSheet
      Caption = 'One'
      object Combo1: TComboBox
        Left = 8
        Top = 8
        Width = 100
        Height = 21
        Style = csDropDownList
        ItemIndex = 1
        Items.Strings = (
          'red'
          'green')
      end
    end
    object Sheet2: TTabSheet
      Caption = 'Two'
      object Grid1: TStringGrid
        Left = 8
        Top = 8
        Width = 200
        Height = 120
        ColCount = 3
        Options = [goFixedVertLine, goFixedHorzLine, goEditing]
        ColWidths = (
          30
          80
          64)
      end
      object OK: TBitBtn
        Left = 220
        Top = 8
        Width = 75
        Height = 25
        Kind = bkOK
      end
    end
  end
end
)";

// Loads one skin both ways. The strict test calls the loader itself, while loadLeniently() also
// keeps the reported lines in m_liberties, in the order in which they come.
class PaletteLoadingTest : public testsupport::SkinFileTest {
protected:
    PaletteLoadingTest() : SkinFileTest("tarnwick-palette", PaletteSkin) {}
    void loadLeniently()
    {
        // The policy lives just for this load, and its callback writes into the fixture, so the
        // lines remain after the policy is gone.
        const LenientPolicy policy([this](const std::string& line) { m_liberties.push_back(line); });
        OmbrelU::LoadComponentFromBinFile(m_form.get(), m_path.u16string(), policy);
    }

    std::vector<std::string> m_liberties;
};

TEST_F(PaletteLoadingTest, StrictLoadingDoesNotKnowThePalette)
{
    try {
        OmbrelU::LoadComponentFromBinFile(m_form.get(), m_path.u16string());
        FAIL() << "no error";
    } catch (const formfile::Exception& e) {
        // The first record below the form already has an unknown class, so the load ends there and
        // the rest of the skin is not reached.
        EXPECT_EQ(e.className(), "EClassNotFound");
        EXPECT_EQ(e.message(), "Class TActionList not found");
    }
}

TEST_F(PaletteLoadingTest, EveryRecordIsTakenByAClassOfThePalette)
{
    loadLeniently();
    // Each record of a palette class is one liberty line, and no property is skipped.
    for (const std::string& line : m_liberties) EXPECT_NE(line.find("the preview palette's stands in"), std::string::npos) << line;
    // Four non-visual records (ActionList1, Action1, Table1, Table1Name) and ten controls: two
    // bars, the labeled edit, the splitter, the page control, its two sheets, the combo box, the
    // grid and the button. A record added to the skin changes this number.
    EXPECT_EQ(m_liberties.size(), 14u);

    // Non-visual components with their parts are components, never controls: nothing
    // of them is shown or takes space.
    for (auto name : {u"ActionList1", u"Action1", u"Table1", u"Table1Name"}) {
        auto* component = find(name);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(dynamicAs<TControl>(component), nullptr);
    }
    // Actions are the platform's actions, which a control's Action names.
    EXPECT_NE(find<TCustomAction>(u"Action1"), nullptr);
    EXPECT_NE(find<TCustomActionList>(u"ActionList1"), nullptr);
    // TNonVisual is the C++ type of the object, while ClassType still tells the class that the
    // record named.
    EXPECT_EQ(find<TNonVisual>(u"Table1")->ClassType().name(), u"TTable");

    // Bars take the alignment that their class gives them when the record names none.
    EXPECT_EQ(find<TStatusBar>(u"StatusBar1")->Align(), alBottom);
    EXPECT_EQ(find<TToolBar>(u"ToolBar1")->Align(), alTop);
    EXPECT_EQ(find<TSplitter>(u"Splitter1")->Align(), alLeft);
    auto* bar = find<TStatusBar>(u"StatusBar1");
    ASSERT_EQ(bar->Panels()->Count(), 2);
    EXPECT_EQ(bar->Panels()->Items(0)->value(pal::PanelText), u"Ready");
    EXPECT_EQ(bar->Panels()->Items(1)->value(pal::PanelBevel), pal::pbRaised);

    // The active page is the one shown, whichever comes first.
    auto* pages = find<TPageControl>(u"Pages");
    // ActivePage is stored ahead of the sheets, so the reference can be set only once their
    // records have made them. The visibility of both sheets has to follow it, not the order of the
    // records.
    EXPECT_EQ(pages->ActivePage(), find<TTabSheet>(u"Sheet2"));
    EXPECT_FALSE(find<TTabSheet>(u"Sheet1")->Visible());
    EXPECT_TRUE(find<TTabSheet>(u"Sheet2")->Visible());
    EXPECT_EQ(find<TTabSheet>(u"Sheet1")->Align(), alClient);

    // Strings, sets, lists of numbers and a kind's caption.
    auto* combo = find<TComboBox>(u"Combo1");
    ASSERT_EQ(combo->Items()->Count(), 2);
    EXPECT_EQ(combo->Items()->Get(1), u"green");
    EXPECT_EQ(combo->value(pal::ComboStyle), pal::csDropDownList);
    auto* grid = find<TStringGrid>(u"Grid1");
    EXPECT_EQ(grid->ColWidths(), (std::vector<int>{30, 80, 64}));
    // The whole mask is compared, so an option left over from the defaults of a new grid would
    // fail here.
    EXPECT_EQ(grid->value(pal::GridOptions), bit(pal::goFixedVertLine) | bit(pal::goFixedHorzLine) | bit(pal::goEditing));
    // The record stores ColCount but no RowCount; 5 is what a new grid has.
    EXPECT_EQ(grid->value(pal::RowCount), 5);
    // The record stores no caption; Kind = bkOK supplies it.
    EXPECT_EQ(find<TBitBtn>(u"OK")->Caption(), u"OK");

    // A labeled edit's label is a label of the edit's parent, above the edit.
    TBoundLabel* label = find<TLabeledEdit>(u"Name1")->EditLabel();
    EXPECT_EQ(label->Caption(), u"Name");
    EXPECT_EQ(label->Parent(), m_form.get());
    // The record gives the label a size but no place. Its left is the edit's 200, and its top is
    // the edit's 60 less the label's height of 13 and a gap of 3, which makes 44.
    EXPECT_EQ((std::vector<int>{label->Left(), label->Top()}), (std::vector<int>{200, 60 - 13 - 3}));
}

// The lookup ignores case, as tpanel shows, but needs the whole name: TPanelX finds nothing, and
// neither does the empty name. Null does not mean that a class can't be made, since TButton and
// TLabel are carried by the program itself.
TEST(Palette, KnowsTheStandardClassesOnly)
{
    for (const char* name : {"TPanel", "tpanel", "TBevel", "TDBGrid", "TDataSource", "TFloatField", "TColorDialog"})
        EXPECT_NE(paletteClass(name), nullptr) << name;
    // Carried classes and those of other libraries are not the palette's.
    for (const char* name : {"TButton", "TLabel", "TRxLabel", "TPanelX", ""}) EXPECT_EQ(paletteClass(name), nullptr) << name;
}

// The action list stands last, so each Action is read before the component that it names exists.
// The holders differ in what they store: OpenButton just its place, SaveButton a caption and an
// image of its own, Button1 a caption equal to its name, and Open1 is a menu item instead of a
// control.
constexpr std::string_view ActionSkin = R"(object Form1: TForm1
  ClientWidth = 300
  ClientHeight = 200
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 300
    Height = 29
    object OpenButton: TToolButton
      Left = 0
      Top = 2
      Action = OpenAction
    end
    object SaveButton: TToolButton
      Left = 23
      Top = 2
      Caption = 'Keep'
      ImageIndex = 7
      Action = SaveAction
    end
  end
  object Button1: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Caption = 'Button1'
    Action = SaveAction
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Action = OpenAction
      end
    end
  end
  object ActionList1: TActionList
    Left = 8
    Top = 8
    object OpenAction: TAction
      Caption = '&Open'
      Hint = 'Opens a file'
      ImageIndex = 3
      Checked = True
      ShortCut = 16463
    end
    object SaveAction: TAction
      Caption = '&Save'
      Enabled = False
      ImageIndex = 4
    end
  end
end
)";

class ActionLoadingTest : public testsupport::SkinFileTest {
protected:
    ActionLoadingTest() : SkinFileTest("tarnwick-actions", ActionSkin) {}
};

TEST_F(ActionLoadingTest, AControlOrMenuItemTakesFromItsActionWhatItDoesNotSetItself)
{
    // The reported lines are dropped, as this test looks at the resulting values alone.
    const LenientPolicy policy([](const std::string&) {});
    OmbrelU::LoadComponentFromBinFile(m_form.get(), m_path.u16string(), policy);
    // Called with the load's own policy once every record has been read, the action list at the
    // end included, and before any value is compared.
    finishPreview(policy, *m_form);
    // The actions come after the controls that name them.
    auto* open = find<TToolButton>(u"OpenButton");
    EXPECT_EQ(open->value(props::Action), find<TAction>(u"OpenAction"));
    EXPECT_EQ(open->Caption(), u"&Open");
    EXPECT_EQ(open->value(props::Hint), u"Opens a file");
    EXPECT_EQ(open->value(props::ImageIndex), 3);
    // The action's Checked arrives as Down on a tool button; the menu item below has it under its
    // own name, Checked.
    EXPECT_TRUE(open->value(pal::Down));
    // What the control sets itself stays; a caption that is its name is the action's.
    auto* save = find<TToolButton>(u"SaveButton");
    EXPECT_EQ(save->Caption(), u"Keep");
    EXPECT_EQ(save->value(props::ImageIndex), 7);
    // SaveButton stores a caption and an image but no Enabled, and so takes False from SaveAction.
    // What to take over is settled for each property by itself, not for the control as a whole.
    EXPECT_FALSE(save->value(props::Enabled));
    auto* button = find<TButton>(u"Button1");
    // The stored caption 'Button1' equals the component's name and therefore counts as not set, so
    // the action's text replaces it, while 'Keep' above stays.
    EXPECT_EQ(button->Caption(), u"&Save");
    EXPECT_FALSE(button->value(props::Enabled));
    auto* item = find<TMenuItem>(u"Open1");
    EXPECT_EQ(item->value(props::menu::Caption), u"&Open");
    EXPECT_EQ(item->value(props::menu::ImageIndex), 3);
    EXPECT_EQ(item->value(props::menu::ShortCut), 16463);
    EXPECT_TRUE(item->value(props::menu::Checked));
}

TEST(Palette, AListViewsColumnsScaleWithTheFormAndAnUnknownWidthTypeKeepsTheColumn)
{
    // The tests' screen has 96 pixels an inch.
    const struct {
        // Widths are multiplied by 96 / designed. For 120 the view's 240 becomes 192 and the first
        // column's 120 becomes 96; for 144 the 50 becomes 33.3, cut to 33. The 50 is the default
        // of the third column, which stores no width, and it scales like a stored one. The -2
        // stays as it is.
        int designed;
        std::vector<int> widths; // of the view and its columns
    } cases[] = {
        {96, {240, 120, -2, 50}},
        {120, {192, 96, -2, 40}},
        {144, {160, 80, -2, 33}},
    };
    for (const auto& c : cases) {
        const std::string text = "object Form1: TForm1\n  ClientWidth = 300\n  ClientHeight = 200\n  PixelsPerInch = " +
                                 std::to_string(c.designed) + R"(
  object List1: TListView
    Left = 0
    Top = 0
    Width = 240
    Height = 150
    ViewStyle = vsReport
    Columns = <
      item
        Caption = 'Name'
        Width = 120
      end
      item
        Caption = 'Level'
        Width = -2
        WidthType = (
          -2)
      end
      item
        Caption = 'Note'
      end>
  end
end
)";
        std::vector<std::string> liberties;
        const auto form = testsupport::previewOf(text, &liberties);
        auto* view = dynamicAs<TListView>(form->FindComponent(u"List1"));
        ASSERT_NE(view, nullptr);
        std::vector<int> widths{view->Width()};
        for (int i = 0; i < view->Columns()->Count(); ++i) widths.push_back(view->Columns()->Items(i)->value(pal::Width));
        EXPECT_EQ(widths, c.widths) << c.designed;
        // This column follows the one with the unknown WidthType. Its caption shows that the list
        // value was passed over completely and that reading went on at the right place.
        EXPECT_EQ(view->Columns()->Items(2)->value(props::Caption), u"Note");
        // The unknown property of a column is dropped without a report, so no line may mention
        // Columns.
        for (const std::string& line : liberties) EXPECT_EQ(line.find("Columns"), std::string::npos) << line;
    }
}

TEST(Palette, ASplitterThatStoresNoWidthHasItsOwn)
{
    OwnedPtr<TForm> form(Application()->CreateForm<TForm>());
    // Made directly, without a record, so the width can come just from the class. The splitter is
    // declared after the form and is therefore released before it.
    const auto splitter = makePaletteComponent(*form, "TSplitter");
    const auto* control = dynamicAs<TControl>(splitter.get());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Width(), 3);
}

// A standard name has to stand at the end of the class name and begin a word there. TRxSpeedButton
// ends in both Button and SpeedButton, and the longer one is taken. TppLine ends in the word Line,
// TOutline just in its letters. In TdxDBGridColumn the grid's name is in the middle and does not
// count.
TEST(LookAlikes, TheEndOfANameChoosesTheStandardControl)
{
    const struct {
        const char* name;
        std::u16string_view standIn; // empty: none
    } cases[] = {
        {"TdxEdit", u"TEdit"},
        {"TcxDBTextEdit", u"TDBEdit"},           // data-aware
        {"TDBGridEh", u"TDBGrid"},               // a library's mark after the name
        {"TMultiGrid", u"TStringGrid"},
        {"TValueListEditor", u"TStringGrid"},
        {"TToolbar97", u"TToolBar"},             // a version number; the case of the name aside
        {"TRxSpeedButton", u"TSpeedButton"},     // the longest end wins
        {"TsuiButton", u"TButton"},
        {"TPicBtn", u"TButton"},
        {"TRzBitBtn", u"TBitBtn"},
        {"TdxDateEdit", u"TDateTimePicker"},
        {"TRxSpinEdit", u"TSpinEdit"},
        {"TdxCheckEdit", u"TCheckBox"},
        {"TFlatComboBox", u"TComboBox"},
        {"TQRLabel", u"TLabel"},
        {"TQRDBText", u"TDBText"},               // a report's data text and expression
        {"TQRExpr", u"TDBText"},
        {"TQRBand", u"TPanel"},                  // a report's band
        {"TppLine", u"TShape"},
        {"TEPImage", u"TImage"},
        {"TsuiTabSheet", u"TTabSheet"},
        {"TOutline", u""},                       // "Line" is no word of the name
        {"TdxDBGridColumn", u""},
        {"TLabel", u"TLabel"},
        {"Label", u""},
        {"TFancySource", u""},
        {"", u""},
    };
    for (const auto& c : cases) {
        const auto alike = lookAlikeOf(c.name);
        // No match is turned into the empty name, so both outcomes compare with standIn. TLabel
        // finds itself here although paletteClass gives null for it, so cls may also be a class
        // that the program carries.
        EXPECT_EQ(alike ? alike->cls->name() : u"", c.standIn) << c.name;
    }
}

constexpr std::string_view LookAlikeSkin = R"(object Form1: TForm1
  Width = 400
  Height = 300
  object Band1: TQRBand
    Left = 0
    Top = 0
    Width = 400
    Height = 60
    Color = clWhite
    BandType = rbTitle
    object Title: TQRLabel
      Left = 8
      Top = 8
      Width = 168
      Height = 17
      Caption = 'This is to certify that'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Field: TQRDBText
      Left = 8
      Top = 30
      DataField = 'NAME'
    end
  end
  object Code: TdxDBEdit
    Left = 8
    Top = 80
    Text = 'A1'
    DataField = 'CODE'
    StyleController = Style1
    Style.BorderColor = clRed
  end
  object Grid: TDBGridEh
    Left = 8
    Top = 120
    Width = 300
    Height = 100
    Columns = <
      item
        FieldName = 'NAME'
        Title.Caption = 'Name'
        Footer.ValueType = fvtCount
      end>
  end
  object Style1: TdxEditStyleController
    Left = 200
    Top = 8
  end
  object Item1: TdxBarButton
    Caption = 'Open'
    Category = 0
  end
end
)";

class LookAlikeLoadingTest : public testsupport::SkinFileTest {
protected:
    LookAlikeLoadingTest() : SkinFileTest("tarnwick-lookalike", LookAlikeSkin) {}
};

TEST_F(LookAlikeLoadingTest, AStandardControlStandsInByItsNameWithThePropertiesItPublishes)
{
    std::vector<std::string> liberties;
    const LenientPolicy policy([&liberties](const std::string& line) { liberties.push_back(line); });
    OmbrelU::LoadComponentFromBinFile(m_form.get(), m_path.u16string(), policy);
    // Called after the whole skin has been read; the sizes and the visibility checked below are
    // those that hold after it.
    policy.settle();

    auto* band = find<TPanel>(u"Band1");
    EXPECT_EQ(band->value(props::Color), clWhite);
    auto* title = find<TLabel>(u"Title");
    EXPECT_EQ(title->Parent(), band);
    EXPECT_EQ(title->Caption(), u"This is to certify that");
    EXPECT_EQ(title->Width(), 168);
    EXPECT_TRUE(title->value(props::Transparent));
    // A record without a size gets the size that the standard class gives a new control.
    auto* field = find<TDBText>(u"Field");
    EXPECT_EQ((std::vector<int>{field->Left(), field->Top(), field->Width(), field->Height()}), (std::vector<int>{8, 30, 65, 17}));
    auto* code = find<TDBEdit>(u"Code");
    EXPECT_EQ(code->Text(), u"A1");
    EXPECT_EQ(code->value(pal::DataField), u"CODE");
    // The record stores just Left and Top; 121 by 21 is the size of a new edit of the standard
    // class.
    EXPECT_EQ((std::vector<int>{code->Width(), code->Height()}), (std::vector<int>{121, 21}));
    auto* grid = find<TDBGrid>(u"Grid");
    ASSERT_EQ(grid->Columns()->Count(), 1);
    // Title.Caption in the item is a path into a sub-object of the column, so the item has to be
    // seen as a TColumn to reach it. The static cast is not checked at run time; it relies on a
    // TDBGrid's columns being TColumn items.
    EXPECT_EQ(static_cast<TColumn*>(grid->Columns()->Items(0))->Title()->value(props::Caption), u"Name");
    // An item of another library's bar, placed nowhere, is hidden.
    EXPECT_FALSE(find<TButton>(u"Item1")->Visible());
    // A non-visual class of another library stays a placeholder, hidden.
    EXPECT_FALSE(find<TPlaceholder>(u"Style1")->Visible());

    // What the standard class does not publish is left without a line.
    const std::vector<std::string> expected = {
        "Form1.Band1: class TQRBand is not carried; the palette's TPanel stands in by its name",
        "Form1.Band1.Title: class TQRLabel is not carried; the palette's TLabel stands in by its name",
        "Form1.Band1.Field: class TQRDBText is not carried; the palette's TDBText stands in by its name",
        "Form1.Code: class TdxDBEdit is not carried; the palette's TDBEdit stands in by its name",
        "Form1.Grid: class TDBGridEh is not carried; the palette's TDBGrid stands in by its name",
        "Form1.Style1: class TdxEditStyleController is not carried; a placeholder stands in",
        "Form1.Item1: class TdxBarButton is not carried; the palette's TButton stands in by its name",
    };
    // The whole list is compared, in the order of the records: seven records and seven lines. A
    // line about BandType or Footer.ValueType would break the equality, so this also checks that
    // such properties are passed over in silence.
    EXPECT_EQ(liberties, expected);
}

TEST_F(LookAlikeLoadingTest, StrictLoadingKnowsNoLookAlike)
{
    try {
        OmbrelU::LoadComponentFromBinFile(m_form.get(), m_path.u16string());
        FAIL() << "no error";
    } catch (const formfile::Exception& e) {
        EXPECT_EQ(e.message(), "Class TQRBand not found");
    }
}

} // namespace
