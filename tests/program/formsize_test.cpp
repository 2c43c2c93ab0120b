// The size of a loaded form, and forms designed at another resolution: a skin's Width
// and Height are the whole window's, its ClientWidth and ClientHeight the client area's;
// a Scaled form of another PixelsPerInch is scaled to the screen's.

#include "program/ombrelu.h"

#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/stdctrls/stdctrls.h"
#include "skintext.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace platform;

namespace {

namespace fs = std::filesystem;

class FormSizeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        m_form.reset();
        Screen()->SetPixelsPerInch(96);
        fs::remove(path());
    }
    static fs::path path() { return fs::temp_directory_path() / ("tarnwick-formsize-" + std::to_string(::getpid()) + ".bin"); }

    TForm* load(const std::string& text)
    {
        std::ofstream(path(), std::ios::binary) << testsupport::skinFromText(text);
        m_form.reset(Application()->CreateForm<TForm>());
        OmbrelU::LoadComponentFromBinFile(m_form.get(), path().u16string());
        return m_form.get();
    }
    TControl* control(const char16_t* name) const { return dynamicAs<TControl>(m_form->FindComponent(name)); }

    OwnedPtr<TForm> m_form;
};

constexpr const char* MenuRecords = R"(
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = 'File'
    end
  end
)";

TEST_F(FormSizeTest, WidthAndHeightAreTheWholeWindowClientSizeTheClientArea)
{
    struct Case {
        const char* properties;
        bool menu;
        int clientWidth, clientHeight; // what the form's client area is
        int width, height;             // the published Width and Height
    };
    const Case cases[] = {
        {"ClientWidth = 300\n  ClientHeight = 200", false, 300, 200, 308, 227},
        {"ClientWidth = 300\n  ClientHeight = 200", true, 300, 200, 308, 246},
        {"Width = 308\n  Height = 227", false, 300, 200, 308, 227},
        {"Width = 308\n  Height = 246", true, 300, 200, 308, 246},
        {"BorderStyle = bsDialog\n  Width = 306\n  Height = 225", false, 300, 200, 306, 225},
        {"BorderStyle = bsSingle\n  Width = 306\n  Height = 244", true, 300, 200, 306, 244},
        {"BorderStyle = bsToolWindow\n  Width = 306\n  Height = 225", false, 300, 200, 306, 225},
        {"BorderStyle = bsSizeToolWin\n  Width = 308\n  Height = 246", true, 300, 200, 308, 246},
        {"BorderStyle = bsNone\n  Width = 300\n  Height = 219", true, 300, 200, 300, 219},
        // The border style read after the size still decides the frame.
        {"Width = 306\n  Height = 225\n  BorderStyle = bsDialog", false, 300, 200, 306, 225},
        // The last of the two that a skin gives wins.
        {"Width = 500\n  ClientWidth = 300\n  ClientHeight = 200", false, 300, 200, 308, 227},
        // A window smaller than its frame has no client area, and no less.
        {"Width = 5\n  Height = 10", false, 0, 0, 8, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.properties) + (c.menu ? " with a menu" : ""));
        TForm* form = load(std::string("object Form1: TForm\n  ") + c.properties + (c.menu ? MenuRecords : "\n") + "end\n");
        EXPECT_EQ(form->ClientWidth(), c.clientWidth);
        EXPECT_EQ(form->ClientHeight(), c.clientHeight);
        EXPECT_EQ(form->OuterWidth(), c.width);
        EXPECT_EQ(form->OuterHeight(), c.height);
    }
}

TEST_F(FormSizeTest, AFormOfAnotherResolutionIsScaledToTheScreens)
{
    const std::string skin = R"(object Form1: TForm
  Left = 200
  Top = 100
  ClientWidth = 600
  ClientHeight = 360
  Font.Height = -14
  Font.Name = 'Tahoma'
  PixelsPerInch = %PPI%
  %SCALED%
  object Edit1: TEdit
    Left = 10
    Top = 21
    Width = 100
    Height = 25
    Constraints.MinWidth = 90
  end
  object Button1: TButton
    Left = 120
    Top = 60
    Width = 240
    Height = 120
    Font.Height = -20
    ParentFont = False
  end
  object Label1: TLabel
    Left = 12
    Top = 30
    Width = 60
    Height = 18
  end
  object Label2: TLabel
    Left = 3
    Top = 3
    Width = 7
    Height = 7
    Font.Size = 12
    ParentFont = False
  end
end
)";
    const auto withValues = [&](const char* ppi, const char* scaled) {
        std::string text = skin;
        text.replace(text.find("%PPI%"), 5, ppi);
        text.replace(text.find("%SCALED%"), 8, scaled);
        return text;
    };
    const auto bounds = [](const TControl* c) { return std::array{c->Left(), c->Top(), c->Width(), c->Height()}; };

    // At 120 pixels per inch on a screen of 96: everything by 4/5, edges rounded, so that
    // Edit1's right edge (110) goes to 88.
    TForm* form = load(withValues("120", ""));
    EXPECT_EQ(form->Left(), 200);
    EXPECT_EQ(form->Top(), 100);
    EXPECT_EQ(form->ClientWidth(), 480);
    EXPECT_EQ(form->ClientHeight(), 288);
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_EQ(bounds(control(u"Edit1")), (std::array{8, 17, 80, 20}));
    EXPECT_EQ(control(u"Edit1")->Constraints()->MinWidth(), 72);
    EXPECT_EQ(control(u"Edit1")->fontValues().Height(), -11); // the form's, still taken from it
    EXPECT_TRUE(control(u"Edit1")->ParentFont());
    EXPECT_EQ(bounds(control(u"Button1")), (std::array{96, 48, 192, 96}));
    EXPECT_EQ(control(u"Button1")->Font()->Height(), -16);
    EXPECT_EQ(bounds(control(u"Label1")), (std::array{10, 24, 48, 14}));
    EXPECT_EQ(control(u"Label2")->Font()->Height(), -16); // 12 points stay 12 points

    // At 144: by 2/3.
    form = load(withValues("144", ""));
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(form->ClientHeight(), 240);
    EXPECT_EQ(form->Font()->Height(), -9);
    EXPECT_EQ(bounds(control(u"Edit1")), (std::array{7, 14, 66, 17}));

    // Not Scaled, or designed at the screen's resolution: as stored.
    for (const auto& [ppi, scaled] : {std::pair{"120", "Scaled = False"}, std::pair{"96", ""}}) {
        form = load(withValues(ppi, scaled));
        EXPECT_EQ(form->ClientWidth(), 600);
        EXPECT_EQ(bounds(control(u"Edit1")), (std::array{10, 21, 100, 25}));
        EXPECT_EQ(form->Font()->Height(), -14);
    }

    // The screen's resolution is an input: a form of 96 on a screen of 120 grows.
    Screen()->SetPixelsPerInch(120);
    form = load(withValues("96", ""));
    EXPECT_EQ(form->ClientWidth(), 750);
    EXPECT_EQ(bounds(control(u"Edit1")), (std::array{13, 26, 125, 32}));
    EXPECT_EQ(form->PixelsPerInch(), 120);
}

TEST_F(FormSizeTest, AnchoredControlsKeepTheirDistancesFromTheScaledDesignSize)
{
    TForm* form = load(R"(object Form1: TForm
  ClientWidth = 600
  ClientHeight = 300
  PixelsPerInch = 120
  object Button1: TButton
    Width = 300
    Height = 150
    DesignSize = (
      300
      150)
  end
end
)");
    EXPECT_EQ(form->ClientWidth(), 480);
    EXPECT_EQ(dynamicAs<TWinControl>(control(u"Button1"))->DesignSize(), (TSize{240, 120}));
}

} // namespace
