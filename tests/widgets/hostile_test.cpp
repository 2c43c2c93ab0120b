// Skins of hostile sizes: controls stored far larger than any window, shown and painted
// in a small one. Their widgets reach no farther than a window shows, what shows stays
// where it was designed, and the components keep the values as stored.

#include "widgettest.h"

#include "encode.h"
#include "platform/controls/controls.h"
#include "widgets/convert.h"
#include "widgets/shown.h"
#include "widgets/widgets.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace widgettest;
using namespace platform;

/// The widest window that is made, and so the most of a control that a window shows.
constexpr std::int64_t WidestWindow = 16384;
constexpr int Huge = 60000;

std::string control(const std::string& name, const std::string& className, const std::string& properties = {},
                    int left = 0, int top = 0, int size = Huge, const std::string& inside = {})
{
    return "  object " + name + ": " + className + "\n    Left = " + std::to_string(left) + "\n    Top = " +
           std::to_string(top) + "\n    Width = " + std::to_string(size) + "\n    Height = " + std::to_string(size) + "\n" +
           properties + inside + "  end\n";
}

std::string skinOf(const std::string& controls, const std::string& properties = {})
{
    return "object Form1: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n" + properties + controls + "end\n";
}

/// A bitmap of 16 x 16 red pixels as a glyph's Data (its length first) or, with the class
/// name before, as a picture's.
std::string bitmap(bool asPicture)
{
    picturetest::Dib dib;
    dib.width = dib.height = 16;
    for (int i = 0; i < dib.width * dib.height; ++i) dib.pixels += picturetest::hex("0000FF");
    const std::string bytes = picturetest::withLength(picturetest::bmpFile(dib));
    return picturetest::binary(asPicture ? picturetest::pictureData("TBitmap", bytes.substr(4)) : bytes);
}

/// A control of each carried class; in a preview, also of each class of the palette and
/// a placeholder: each with what makes it paint most by its size.
std::string everyClass(bool preview)
{
    const std::string glyph = "    Glyph.Data = " + bitmap(false) + "\n";
    const std::vector<std::pair<const char*, std::string>> classes = {
        {"TButton", "    Caption = 'B'\n    WordWrap = True\n"},
        {"TLabel", "    AutoSize = False\n    Caption = 'L'\n    WordWrap = True\n"},
        {"TEdit", "    Text = 'E'\n"},
        {"TScrollBar", ""},
        {"TImage", "    Stretch = True\n    Picture.Data = " + bitmap(true) + "\n"},
        {"TPanel", "    Caption = 'P'\n    BevelWidth = 4\n"},
        {"TGroupBox", "    Caption = 'G'\n"},
        {"TRadioGroup", "    Items.Strings = (\n      'a'\n      'b')\n"},
        {"TScrollBox", ""},
        {"TTabControl", "    Tabs.Strings = (\n      'x'\n      'y')\n"},
        {"TBitBtn", glyph},
        {"TSpeedButton", glyph},
        {"TCheckBox", "    Caption = 'c'\n"},
        {"TRadioButton", "    Caption = 'r'\n"},
        {"TComboBox", ""},
        {"TListBox", ""},
        {"TMemo", ""},
        {"TRichEdit", ""},
        {"TSpinEdit", ""},
        {"TDateTimePicker", ""},
        {"TProgressBar", "    Position = 50\n"},
        {"TTrackBar", ""},
        {"TUpDown", ""},
        {"TStaticText", "    Caption = 's'\n"},
        {"TDrawGrid", "    DefaultColWidth = 60000\n    DefaultRowHeight = 60000\n"},
        {"TStringGrid", "    DefaultColWidth = 60000\n    DefaultRowHeight = 60000\n"},
        {"TDBGrid", ""},
        {"TStatusBar", "    Panels = <\n      item\n        Width = 60000\n      end>\n"},
        {"TListView", "    ViewStyle = vsReport\n"},
        {"TTreeView", ""},
        {"TToolBar", ""},
        {"TDBNavigator", ""},
        {"TMediaPlayer", ""},
        {"THeaderControl", ""},
        {"TCoolBar", ""},
        {"TControlBar", ""},
        {"TBevel", ""},
        {"TShape", "    Pen.Style = psDash\n"},
        {"TPaintBox", ""},
        {"TSplitter", ""},
        {"TUnheardOf", "    Caption = 'stands in'\n"}, // a placeholder
    };
    std::string controls;
    constexpr std::size_t Carried = 5;
    for (std::size_t i = 0; i < (preview ? classes.size() : Carried); ++i)
        controls += control("Control" + std::to_string(i), classes[i].first, classes[i].second);
    if (!preview) return skinOf(controls);
    controls += control("Pages", "TPageControl", "    ActivePage = Sheet1\n", 0, 0, Huge,
                        "    object Sheet1: TTabSheet\n      Caption = 'p'\n    end\n");
    return skinOf(controls);
}

/// The control's near edge in the form's client area, as its values add up.
QPoint offsetInForm(const TControl& c)
{
    QPoint offset(c.Left(), c.Top());
    for (const TWinControl* p = c.Parent(); p && p->Parent(); p = p->Parent()) offset += QPoint(p->Left(), p->Top());
    return offset;
}

class HostileSizes : public WidgetTest {};

TEST_F(HostileSizes, AControlFarLargerThanItsWindowHasAWidgetOfWhatAWindowShowsAndKeepsItsValues)
{
    struct Case {
        const char* name;
        std::string skin;
        bool lenient;
        int side = Huge; ///< the stored width and height of the form's controls
    };
    const std::string button = control("Button1", "TButton", "    Caption = 'Huge'\n");
    const Case cases[] = {
        {"a button 60000 a side", skinOf(button), false},
        {"a button 20000 a side", skinOf(control("Button1", "TButton", "", 0, 0, 20000)), false, 20000},
        {"a bit button with a glyph", skinOf(control("BitBtn1", "TBitBtn", "    Glyph.Data = " + bitmap(false) + "\n")), true},
        {"a scrolling form", skinOf(button, "  AutoScroll = True\n"), false},
        {"a scrolling form in a preview", skinOf(button, "  AutoScroll = True\n"), true},
        // Its far edges lie inside the window: a widget of the whole size shows them there.
        {"a button reaching in from far before the form", skinOf(control("Button1", "TButton", "", -59800, -59900)), false},
        // The panel's far edge lies in the window, the button's near edge before it.
        {"a panel reaching in, its button reaching out",
         skinOf(control("Panel1", "TPanel", "", -50000, -50000, Huge, control("Button1", "TButton", "", 49900, 49950))), true},
        {"a control of every carried class", everyClass(false), false},
        {"a control of every class in a preview", everyClass(true), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm* form = loadShown(c.skin, c.lenient);
        QSize windowSize;
        const QImage picture = widgets::grabForm(*form, &windowSize);
        EXPECT_EQ(picture.size(), QSize(300, 200));
        QWidget* window = widgets::widgetOf(*form);
        // Every widget of the window, the controls' and those inside them.
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            const QPoint at = w->mapTo(window, QPoint());
            EXPECT_LE(w->width(), WidestWindow + std::max(0, -at.x())) << w->metaObject()->className();
            EXPECT_LE(w->height(), WidestWindow + std::max(0, -at.y())) << w->metaObject()->className();
        }
        const widgets::ShownForm shown = widgets::describeShownForm(*form);
        for (int i = 0; i < form->ComponentCount(); ++i) {
            const auto* control = dynamicAs<TControl>(form->Components(i));
            const QWidget* w = control ? widgets::widgetOf(*control) : nullptr;
            // Those that alignment places take the bounds it gives them.
            if (!w || control->Parent() != form || control->Align() != alNone) continue;
            SCOPED_TRACE(toUtf8(control->Name()));
            // Where it was designed, and as far as the window shows.
            const QPoint offset = offsetInForm(*control);
            EXPECT_EQ(w->pos(), QPoint(control->Left(), control->Top()));
            EXPECT_GE(offset.x() + w->width(), std::min(offset.x() + control->Width(), window->width()));
            EXPECT_GE(offset.y() + w->height(), std::min(offset.y() + control->Height(), window->height()));
            EXPECT_EQ(QSize(control->Width(), control->Height()), QSize(c.side, c.side));
            // The layout tells the bounds that the values give.
            const QString path = widgets::toQString(form->Name()) + u'.' + widgets::toQString(control->Name());
            const auto item = std::find_if(shown.items.begin(), shown.items.end(),
                                           [&path](const widgets::ShownItem& s) { return s.path == path; });
            ASSERT_NE(item, shown.items.end());
            EXPECT_EQ(item->bounds, QRect(control->Left(), control->Top(), c.side, c.side));
        }
    }
}

TEST_F(HostileSizes, AButtonReachingInFromFarBeforeTheFormShowsItsFarEdgesWhereTheyWereDesigned)
{
    // Its face is painted only around what shows: the edges that show are its own.
    TForm* form = loadShown(skinOf(control("Button1", "TButton", "", -59800, -59900)));
    const QImage picture = widgets::grabForm(*form);
    ASSERT_EQ(picture.size(), QSize(300, 200));
    const QRgb background = picture.pixel(299, 199);
    const auto isEdge = [&](int x, int y) { return qGray(picture.pixel(x, y)) < qGray(background) - 40; };
    EXPECT_TRUE(isEdge(199, 50)); // the right edge, at 200
    EXPECT_TRUE(isEdge(100, 99)); // the bottom edge, at 100
    EXPECT_FALSE(isEdge(100, 50));
    EXPECT_EQ(picture.pixel(250, 50), background);
    EXPECT_EQ(picture.pixel(100, 150), background);
}

} // namespace
