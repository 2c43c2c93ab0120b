// Loading with the liberties of a preview: placeholders for classes not carried, events,
// refused values, inherited records and repeated names let through and reported; the
// same skin without liberties fails as the program fails.

#include "program/ombrelu.h"

#include "lenient/placeholder.h"
#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/core/classregistry.h"
#include "platform/stdctrls/stdctrls.h"
#include "skinfiletest.h"

#include "formfile/exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;
using lenient::TPlaceholder;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view AnySkin = R"(object Form1: TForm1
  Caption = 'Any'
  OnCreate = FormCreate
  object Panel1: TFancyPad
    Left = 10
    Top = 20
    Width = 300
    Height = 200
    Caption = 'Panel'
    BevelOuter = bvNone
    Anchors = [akLeft, akTop, akRight]
    object Button1: TButton
      Left = 4
      Top = 5
      Caption = 'Go'
      OnClick = Button1Click
    end
  end
  object Edit1: TEdit
    CharCase = ecSideways
    Text = 'kept'
  end
  object DataSource1: TFancySource
    Left = 40
    Top = 8
  end
  object Pages: TFancyPages
    Left = 0
    Top = 220
    Width = 100
    Height = 80
    object Sheet1: TFancySheet
      Caption = 'One'
      object Label1: TLabel
        Caption = 'first'
      end
    end
    object Sheet2: TFancySheet
      Caption = 'Two'
      object Label1: TLabel
        Caption = 'second'
      end
    end
  end
  inherited Ghost: TButton
    Caption = 'From an ancestor'
  end
  object Query1: TFancyQuery
    Left = 60
    Top = 8
    object Query1Name: TFancyField
      FieldName = 'NAME'
    end
  end
  object Meter1: TFancyMeter
    Left = 8
    Top = 240
    Width = 100
  end
end
)";

class LenientLoadingTest : public testsupport::SkinFileTest {
protected:
    LenientLoadingTest() : SkinFileTest("tarnwick-lenient", AnySkin) {}
};

TEST_F(LenientLoadingTest, WithoutLibertiesTheSkinFailsAsTheProgramSees)
{
    try {
        OmbrelU::LoadComponentFromBinFile(m_form.get(), m_path.u16string());
        FAIL() << "no error";
    } catch (const formfile::Exception& e) {
        EXPECT_EQ(e.message(), "Error reading Form1.OnCreate: Invalid property value");
    }
}

TEST_F(LenientLoadingTest, PlaceholdersStandInAndEveryLibertyIsReported)
{
    std::vector<std::string> liberties;
    const lenient::LenientPolicy policy([&liberties](const std::string& line) { liberties.push_back(line); });
    OmbrelU::LoadComponentFromBinFile(m_form.get(), m_path.u16string(), policy);

    // A placeholder keeps its place, size, anchors and caption, and holds what its
    // nested records make.
    auto* panel = find<TPlaceholder>(u"Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->StandsFor(), u"TFancyPad");
    EXPECT_EQ(panel->Parent(), m_form.get());
    EXPECT_EQ((std::vector<int>{panel->Left(), panel->Top(), panel->Width(), panel->Height()}),
              (std::vector<int>{10, 20, 300, 200}));
    EXPECT_EQ(panel->Anchors(), (1u << akLeft) | (1u << akTop) | (1u << akRight));
    EXPECT_EQ(panel->Caption(), u"Panel");
    EXPECT_TRUE(panel->Visible());
    auto* button = find<TButton>(u"Button1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Parent(), panel);
    EXPECT_EQ(button->Caption(), u"Go");

    // A refused value is skipped; the rest of the record is read.
    auto* edit = find<TEdit>(u"Edit1");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), u"kept");

    // A component without a size shows nothing; pages without one fill their container,
    // the first on top; a repeated name gets a free one.
    EXPECT_FALSE(find<TPlaceholder>(u"DataSource1")->Visible());
    EXPECT_EQ(find<TPlaceholder>(u"Sheet1")->Align(), alClient);
    EXPECT_TRUE(find<TPlaceholder>(u"Sheet1")->Visible());
    EXPECT_FALSE(find<TPlaceholder>(u"Sheet2")->Visible());
    EXPECT_EQ(find<TLabel>(u"Label1_1")->Caption(), u"second");

    // A component without a size holding only components without one (a dataset of
    // another library with its fields) shows nothing either, and covers nothing.
    EXPECT_FALSE(find<TPlaceholder>(u"Query1")->Visible());
    EXPECT_EQ(find<TPlaceholder>(u"Query1")->Align(), alNone);

    // A control's record that stores one side gets the usual size for the other.
    EXPECT_EQ((std::vector<int>{find<TPlaceholder>(u"Meter1")->Width(), find<TPlaceholder>(u"Meter1")->Height()}),
              (std::vector<int>{100, TPlaceholder::DefaultHeight}));

    // An inherited record is read as an ordinary one.
    EXPECT_EQ(find<TButton>(u"Ghost")->Caption(), u"From an ancestor");

    const std::vector<std::string> expected = {
        "Form1.OnCreate: event handler FormCreate ignored",
        "Form1.Panel1: class TFancyPad is not carried; a placeholder stands in",
        "Form1.Panel1.Button1.OnClick: event handler Button1Click ignored",
        "Form1.Edit1.CharCase: skipped (Invalid property value)",
        "Form1.DataSource1: class TFancySource is not carried; a placeholder stands in",
        "Form1.Pages: class TFancyPages is not carried; a placeholder stands in",
        "Form1.Pages.Sheet1: class TFancySheet is not carried; a placeholder stands in",
        "Form1.Pages.Sheet2: class TFancySheet is not carried; a placeholder stands in",
        "Form1.Pages.Sheet2.Label1: the name is taken; read as Label1_1",
        "Form1.Ghost: inherited record read as an ordinary one",
        "Form1.Query1: class TFancyQuery is not carried; a placeholder stands in",
        "Form1.Query1.Query1Name: class TFancyField is not carried; a placeholder stands in",
        "Form1.Meter1: class TFancyMeter is not carried; a placeholder stands in",
    };
    EXPECT_EQ(liberties, expected);
}

TEST(LenientForm, AFormThatStoresNoSizeHoldsItsControlsAndOneThatStoresOneKeepsIt)
{
    const auto load = [](std::string_view size) {
        const auto form = testsupport::previewOf("inherited Dialog: TDialog\n" + std::string(size) +
                                                 "  inherited Body: TPanel\n    Width = 369\n    Height = 300\n  end\nend\n");
        return std::vector<int>{form->ClientWidth(), form->ClientHeight()};
    };
    EXPECT_EQ(load(""), (std::vector<int>{369 + 8, 300 + 8}));
    EXPECT_EQ(load("  ClientWidth = 200\n  ClientHeight = 100\n"), (std::vector<int>{200, 100}));
    // A stored side stays; the other holds the controls.
    EXPECT_EQ(load("  ClientHeight = 100\n"), (std::vector<int>{369 + 8, 100}));
}

TEST(LenientForm, AnInheritedRecordThatStoresNoSizeTakesItsClasssSizeForANewControl)
{
    // The ancestor that gave the sizes is not at hand.
    const std::string text = "inherited Overdue: TOverdue\n  ClientHeight = 400\n"
                             "  inherited Grid1: TDBGrid\n    Top = 56\n    Height = 329\n  end\n"
                             "  inherited Panel1: TPanel\n    Top = 0\n"
                             "    inherited Label3: TLabel\n      Caption = 'Reader'\n    end\n  end\n"
                             "  inherited OK: TButton\n    Left = 400\n    Top = 8\n    Width = 90\n  end\n"
                             "  object Own: TPanel\n    Left = 0\n    Top = 390\n  end\nend\n";
    std::vector<std::string> liberties;
    const auto form = testsupport::previewOf(text, &liberties);
    const auto bounds = [&form](const char16_t* name) {
        const auto* control = dynamicAs<TControl>(form->FindComponent(name));
        return control ? std::vector<int>{control->Left(), control->Top(), control->Width(), control->Height()} : std::vector<int>{};
    };
    EXPECT_EQ(bounds(u"Grid1"), (std::vector<int>{0, 56, 320, 329}));
    EXPECT_EQ(bounds(u"Panel1"), (std::vector<int>{0, 0, 185, 41}));
    EXPECT_EQ(bounds(u"Label3"), (std::vector<int>{0, 0, 65, 17}));
    EXPECT_EQ(bounds(u"OK"), (std::vector<int>{400, 8, 90, 25}));
    // An ordinary record keeps what it stores.
    EXPECT_EQ(bounds(u"Own"), (std::vector<int>{0, 390, 0, 0}));
    // The form holds the button; its stored height stays.
    EXPECT_EQ((std::vector<int>{form->ClientWidth(), form->ClientHeight()}), (std::vector<int>{498, 400}));
    const std::vector<std::string> inheritedLines = {
        "Overdue.Grid1: inherited record read as an ordinary one",
        "Overdue.Panel1: inherited record read as an ordinary one",
        "Overdue.Panel1.Label3: inherited record read as an ordinary one",
        "Overdue.OK: inherited record read as an ordinary one",
    };
    for (const std::string& line : inheritedLines)
        EXPECT_NE(std::find(liberties.begin(), liberties.end(), line), liberties.end()) << line;
}

TEST(LenientForm, ACarriedClassThatNoRecordRegistersReadsAsItselfAndIsSaidSo)
{
    // Inherited records are not in the class list that the program registers from.
    resetClassRegistry();
    const std::string text = "inherited Dialog: TDialog\n  inherited Panel1: TPanel\n"
                             "    inherited Label3: TLabel\n      Caption = 'Reader'\n      Layout = tlCenter\n"
                             "    end\n  end\nend\n";
    std::vector<std::string> liberties;
    const auto form = testsupport::previewOf(text, &liberties);
    auto* label = dynamicAs<TLabel>(form->FindComponent(u"Label3"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), u"Reader");
    EXPECT_EQ(label->value(props::Layout), tlCenter);
    EXPECT_NE(std::find(liberties.begin(), liberties.end(),
                        "Dialog.Panel1.Label3: class TLabel is not registered; the carried class stands in"),
              liberties.end());
}

} // namespace
