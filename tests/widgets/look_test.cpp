// How controls look whatever their form: buttons and scroll bars in the system's colours
// on any form, accelerators underlined, a button's caption wrapped, and the faces that
// stand in for the fonts skins name (narrow ones narrow, each installed).

#include "widgettest.h"

#include "platform/stdctrls/stdctrls.h"
#include "platform/forms/application.h"
#include "widgets/application.h"
#include "widgets/convert.h"
#include "widgets/shown.h"
#include "widgets/widgets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <algorithm>

namespace {

using namespace widgettest;
using namespace platform;

QWidget* widgetNamed(TForm* form, const char16_t* name)
{
    auto* control = dynamicAs<TControl>(form->FindComponent(name));
    EXPECT_NE(control, nullptr) << "no control " << toUtf8(name);
    return control ? widgets::widgetOf(*control) : nullptr;
}

QImage picture(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

/// The rows of the picture's inside (`inset` pixels from each side) that hold a pixel
/// much darker than the background: the rows of text.
std::vector<int> inkRows(const QImage& image, int inset)
{
    std::vector<int> rows;
    for (int y = inset; y < image.height() - inset; ++y)
        for (int x = inset; x < image.width() - inset; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                rows.push_back(y);
                break;
            }
    return rows;
}

class Look : public WidgetTest {};

TEST_F(Look, ButtonsAndScrollBarsKeepTheSystemColoursOnALimeOrBlackForm)
{
    for (const char* colour : {"clLime", "clBlack"}) {
        SCOPED_TRACE(colour);
        TForm* form = loadShown(std::string(R"(object Form1: TForm
  ClientHeight = 120
  ClientWidth = 300
  Color = )") + colour + R"(
  Font.Color = clWhite
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
  end
  object Button2: TButton
    Left = 96
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Off'
    Enabled = False
  end
  object ScrollBar1: TScrollBar
    Left = 8
    Top = 50
    Width = 200
    Height = 17
  end
  object Label1: TLabel
    Left = 8
    Top = 80
    Caption = 'On the form'
    Transparent = False
  end
end
)");
        const QPalette system = QApplication::palette();
        const QColor formColour = widgets::widgetOf(*form)->palette().color(QPalette::Window);
        for (const char16_t* name : {u"Button1", u"Button2", u"ScrollBar1"}) {
            const QPalette shown = widgetNamed(form, name)->palette();
            for (auto role : {QPalette::Window, QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Dark})
                for (auto group : {QPalette::Active, QPalette::Disabled})
                    EXPECT_EQ(shown.color(group, role), system.color(group, role)) << toUtf8(name) << " role " << role;
        }
        // A label has Color and ParentColor: it takes the form's.
        EXPECT_EQ(widgetNamed(form, u"Label1")->palette().color(QPalette::Window), formColour);

        // As painted: the button's face and the scroll bar's groove are not the form's
        // colour, the form around them is; a disabled button is greyed.
        const QImage window = widgets::grabForm(*form);
        EXPECT_EQ(QColor(window.pixel(4, 4)), formColour);
        EXPECT_NE(QColor(window.pixel(8 + 6, 8 + 20)), formColour);
        EXPECT_NE(QColor(window.pixel(8 + 100, 50 + 8)), formColour);
        const QImage off = picture(widgetNamed(form, u"Button2"));
        const QImage on = picture(widgetNamed(form, u"Button1"));
        int darkestOff = 255, darkestOn = 255;
        for (int y = 4; y < off.height() - 4; ++y)
            for (int x = 4; x < off.width() - 4; ++x) {
                darkestOff = std::min(darkestOff, qGray(off.pixel(x, y)));
                darkestOn = std::min(darkestOn, qGray(on.pixel(x, y)));
            }
        EXPECT_LT(darkestOn, 60);    // black caption on a light face
        EXPECT_GT(darkestOff, 100);  // grey, still readable against the face
        EXPECT_LT(darkestOff, 200);
        widgets::destroyApplicationComponents(*Application());
    }
}

TEST_F(Look, AMarkedLetterIsUnderlinedWithOrWithoutAFocusControl)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 200
  ClientWidth = 300
  object WithFocus: TLabel
    AutoSize = False
    Width = 100
    Height = 20
    Caption = '&Name'
    FocusControl = Edit1
  end
  object Marked: TLabel
    AutoSize = False
    Top = 20
    Width = 100
    Height = 20
    Caption = '&Name'
  end
  object Plain: TLabel
    AutoSize = False
    Top = 40
    Width = 100
    Height = 20
    Caption = 'Name'
  end
  object Doubled: TLabel
    AutoSize = False
    Top = 60
    Width = 100
    Height = 20
    Caption = 'A && B'
  end
  object AsIs: TLabel
    AutoSize = False
    Top = 80
    Width = 100
    Height = 20
    Caption = 'A & B'
    ShowAccelChar = False
  end
  object MarkAsIs: TLabel
    AutoSize = False
    Top = 100
    Width = 100
    Height = 20
    Caption = '&Name'
    ShowAccelChar = False
  end
  object Edit1: TEdit
    Top = 150
  end
end
)");
    const QImage withFocus = picture(widgetNamed(form, u"WithFocus"));
    const QImage marked = picture(widgetNamed(form, u"Marked"));
    const QImage plain = picture(widgetNamed(form, u"Plain"));
    EXPECT_EQ(withFocus, marked);
    ASSERT_NE(marked, plain);
    // What differs is a line under the N, below the letters.
    const QFontMetrics metrics(widgetNamed(form, u"Marked")->font());
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                EXPECT_LE(x, metrics.horizontalAdvance(u'N') + 1) << "at " << x << "," << y;
                EXPECT_GE(y, metrics.ascent() - 1) << "at " << x << "," << y;
            }
    // "&&" is one "&"; without ShowAccelChar a caption shows as it is.
    EXPECT_EQ(picture(widgetNamed(form, u"Doubled")), picture(widgetNamed(form, u"AsIs")));
    EXPECT_NE(picture(widgetNamed(form, u"MarkAsIs")), plain);
    EXPECT_NE(picture(widgetNamed(form, u"MarkAsIs")), marked);
}

TEST_F(Look, AGraphicControlOnADisabledPanelIsDrawnByItsOwnEnabled)
{
    // The same labels on an enabled and on a disabled panel; the edits greyed with their
    // panel, the labels only by their own Enabled.
    std::string text = "object Form1: TForm\n  ClientHeight = 120\n  ClientWidth = 300\n";
    for (const char* panel : {"On", "Off"}) {
        text += std::string("  object ") + panel + ": TPanel\n    Left = " + (panel[1] == 'n' ? "0" : "150") +
                "\n    Width = 150\n    Height = 120\n    Enabled = " + (panel[1] == 'n' ? "True" : "False") + "\n";
        for (const char* label : {"Shown", "Marked", "Greyed"})
            text += std::string("    object ") + panel + label + ": TLabel\n      Top = " +
                    (label[0] == 'S' ? "8" : label[0] == 'M' ? "28" : "48") + "\n      Caption = '" +
                    (label[0] == 'M' ? "&" : "") + "Name'\n      Enabled = " + (label[0] == 'G' ? "False" : "True") +
                    "\n    end\n";
        text += std::string("    object ") + panel + "Edit: TEdit\n      Top = 80\n      Width = 100\n      Height = 21\n      Text = 'Name'\n    end\n  end\n";
    }
    text += "end\n";
    TForm* form = loadShown(text, true);
    for (const char* label : {"Shown", "Marked", "Greyed"}) {
        SCOPED_TRACE(label);
        const QString on = QStringLiteral("On") + label, off = QStringLiteral("Off") + label;
        QWidget* onWidget = widgetNamed(form, reinterpret_cast<const char16_t*>(on.utf16()));
        QWidget* offWidget = widgetNamed(form, reinterpret_cast<const char16_t*>(off.utf16()));
        ASSERT_TRUE(onWidget && offWidget);
        EXPECT_FALSE(offWidget->isEnabled()); // no input under a disabled panel
        EXPECT_EQ(picture(offWidget), picture(onWidget));
    }
    EXPECT_NE(picture(widgetNamed(form, u"OnGreyed")), picture(widgetNamed(form, u"OnShown")));
    EXPECT_NE(picture(widgetNamed(form, u"OffEdit")), picture(widgetNamed(form, u"OnEdit")));

    // The layout says the same.
    for (const widgets::ShownItem& item : widgets::describeShownForm(*form).items) {
        SCOPED_TRACE(item.path.toStdString());
        const bool greyed = item.path.endsWith(u"Greyed") || item.path == u"Form1.Off" || item.path == u"Form1.Off.OffEdit";
        EXPECT_EQ(item.enabled, !greyed);
        if (item.className == u"TLabel" && !greyed) {
            EXPECT_EQ(item.textColor, QColor(Qt::black));
        }
    }
}

TEST_F(Look, AButtonsWordWrapBreaksItsCaptionIntoLines)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 120
  ClientWidth = 300
  object Wrapped: TButton
    Width = 80
    Height = 50
    Caption = 'A caption that wraps'
    WordWrap = True
  end
  object OneLine: TButton
    Left = 100
    Width = 80
    Height = 50
    Caption = 'A caption that wraps'
  end
end
)");
    const int line = QFontMetrics(widgetNamed(form, u"Wrapped")->font()).height();
    const std::vector<int> wrapped = inkRows(picture(widgetNamed(form, u"Wrapped")), 4);
    const std::vector<int> oneLine = inkRows(picture(widgetNamed(form, u"OneLine")), 4);
    ASSERT_FALSE(wrapped.empty());
    ASSERT_FALSE(oneLine.empty());
    EXPECT_GT(wrapped.back() - wrapped.front(), line);
    EXPECT_LE(oneLine.back() - oneLine.front(), line);
    // Turned off, it shows one line again.
    dynamicAs<TControl>(form->FindComponent(u"Wrapped"))->setValue(props::WordWrap, false);
    const std::vector<int> unwrapped = inkRows(picture(widgetNamed(form, u"Wrapped")), 4);
    ASSERT_FALSE(unwrapped.empty());
    EXPECT_LE(unwrapped.back() - unwrapped.front(), line);
}

TEST_F(Look, NarrowFontsShowInAnInstalledNarrowFaceAndEveryCommonFamilyHasOne)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 120
  ClientWidth = 300
  Font.Height = -16
  object Narrow: TLabel
    Caption = 'Labyrinth (c) 1999'
    Font.Height = -16
    Font.Name = 'Arial Narrow'
    ParentFont = False
  end
  object Normal: TLabel
    Top = 30
    Caption = 'Labyrinth (c) 1999'
    Font.Height = -16
    Font.Name = 'Arial'
    ParentFont = False
  end
  object Cyrillic: TLabel
    Top = 60
    Caption = 'x'
    Font.Charset = RUSSIAN_CHARSET
    Font.Name = 'Times New Roman Cyr'
    ParentFont = False
  end
  object Chinese: TLabel
    Top = 90
    Caption = #33410#26085
    Font.Charset = GB2312_CHARSET
    Font.Name = #23435#20307
    ParentFont = False
  end
end
)");
    const auto* narrow = dynamicAs<TControl>(form->FindComponent(u"Narrow"));
    const auto* normal = dynamicAs<TControl>(form->FindComponent(u"Normal"));
    EXPECT_EQ(widgets::shownFontFamily(*narrow), "Liberation Sans Narrow");
    EXPECT_EQ(widgets::shownFontFamily(*normal), "Liberation Sans");
    // Narrow as the skin's author measured it: the label sized itself to a text that is
    // clearly narrower than in the face of normal width.
    EXPECT_LT(narrow->Width() * 10, normal->Width() * 9);
    EXPECT_EQ(widgets::shownFontFamily(*dynamicAs<TControl>(form->FindComponent(u"Cyrillic"))), "Liberation Serif");
    EXPECT_EQ(widgets::shownFontFamily(*dynamicAs<TControl>(form->FindComponent(u"Chinese"))), "AR PL UMing CN");

    // Every family that three or more real skins name (scripts/font-families.sh) maps to
    // a face that is installed.
    for (const char16_t* family : {u"MS Sans Serif", u"Tahoma", u"Arial", u"宋体", u"Segoe UI", u"System",
                                   u"Times New Roman", u"Verdana", u"Calibri", u"Marlett", u"楷体_GB2312",
                                   u"Arial Cyr", u"Kids", u"MS Serif", u"Small Fonts", u"Terminal",
                                   u"Times New Roman Cyr", u"Arial Narrow", u"Courier New"}) {
        const QString face = widgets::fontFamilyFor(QString::fromUtf16(family));
        EXPECT_NE(face, QString::fromUtf16(family)) << toUtf8(family);
        EXPECT_TRUE(QFontDatabase::hasFamily(face)) << toUtf8(family) << " -> " << face.toStdString();
    }
}

} // namespace
