// The preview palette on Qt widgets: what a skin with standard controls looks like when a
// lenient preview shows it. Non-visual components cover nothing, graphic controls lie
// below the windowed ones and never hide a label, bars keep their place beside a
// control aligned to the client area, and a page control shows its active page.

#include "widgettest.h"

#include "encode.h"

#include "lenient/palette.h"
#include "lenient/palettekeys.h"
#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "program/ombrelu.h"
#include "widgets/widgets.h"

#include <QCoreApplication>
#include <QImage>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace widgettest;
using namespace platform;

/// Loads the skin written as text with the liberties of a preview and makes its widgets.
TForm* loadPreview(std::string_view text)
{
    const std::string path = writeSkin(text);
    auto* form = Application()->CreateForm<TForm>();
    const lenient::LenientPolicy policy([](const std::string&) {});
    OmbrelU::LoadComponentFromBinFile(form, fromUtf8(path), policy);
    lenient::finishPreview(policy, *form);
    widgets::realizeForm(*form);
    QCoreApplication::processEvents();
    return form;
}

TControl* control(TForm* form, const char16_t* name)
{
    auto* c = dynamicAs<TControl>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << toUtf8(name);
    return c;
}

/// The pixels within `area` of the picture darker than mid-grey: those of black text.
int darkPixels(const QImage& picture, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom() && y < picture.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 96) ++dark;
    return dark;
}

class Palette : public WidgetTest {};

TEST_F(Palette, NonVisualComponentsWithPartsCoverNothing)
{
    // An action list with actions and a dataset with fields, of the palette and of
    // another library: none of them is shown or takes the button's place.
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 300
  ClientHeight = 200
  object Button1: TButton
    Left = 10
    Top = 10
    Width = 100
    Height = 30
    Caption = 'Go'
  end
  object ActionList1: TActionList
    Left = 8
    Top = 8
    object Action1: TAction
      Caption = 'Open'
    end
  end
  object Table1: TTable
    object Table1Name: TStringField
      FieldName = 'NAME'
    end
  end
  object Query1: TOtherQuery
    Left = 40
    Top = 8
    object Query1Name: TOtherField
      FieldName = 'NAME'
    end
  end
end
)");
    widgets::showForm(*form);
    QWidget* window = widgets::realizeForm(*form);
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
    QWidget* button = widgets::widgetOf(*control(form, u"Button1"));
    ASSERT_NE(button, nullptr);
    for (QPoint at : {QPoint(20, 20), QPoint(100, 35)}) {
        QWidget* hit = window->childAt(button->mapTo(window, at - button->pos()));
        EXPECT_TRUE(hit == button || button->isAncestorOf(hit)) << at.x() << "," << at.y() << " " << (hit ? hit->metaObject()->className() : "nothing");
    }
    EXPECT_FALSE(widgets::widgetOf(*control(form, u"Query1"))->isVisibleTo(window));
}

TEST_F(Palette, ABevelOrShapeDrawnOverALabelLeavesTheLabelToBeSeen)
{
    // Later in the controls' order than the label, a bevel still only draws its lines:
    // the label's black text shows through it. A windowed control on the same parent
    // lies above both.
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 300
  ClientHeight = 200
  Color = clWhite
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    BevelOuter = bvNone
    Color = clWhite
    object Label1: TLabel
      Left = 20
      Top = 60
      Width = 120
      Height = 30
      AutoSize = False
      Caption = 'WWWWWW'
      Font.Color = clBlack
      Font.Height = -24
    end
    object Bevel1: TBevel
      Left = 0
      Top = 0
      Width = 300
      Height = 120
    end
    object Edit1: TEdit
      Left = 200
      Top = 20
      Width = 80
      Height = 21
    end
    object Bevel2: TBevel
      Left = 190
      Top = 10
      Width = 100
      Height = 40
    end
  end
end
)");
    const QImage picture = widgets::grabForm(*form).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(darkPixels(picture, QRect(20, 60, 120, 30)), 40);
    QWidget* edit = widgets::widgetOf(*control(form, u"Edit1"));
    QWidget* bevel = widgets::widgetOf(*control(form, u"Bevel2"));
    const auto siblings = edit->parentWidget()->children();
    EXPECT_GT(siblings.indexOf(edit), siblings.indexOf(bevel)); // stacked above
}

TEST_F(Palette, BarsKeepTheirPlaceBesideAControlAlignedToTheClientArea)
{
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 400
  ClientHeight = 300
  object Memo1: TMemo
    Left = 0
    Top = 0
    Width = 100
    Height = 100
    Align = alClient
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 280
    Width = 400
    Height = 20
  end
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 400
    Height = 29
  end
  object Splitter1: TSplitter
    Left = 0
    Top = 29
    Width = 3
    Height = 251
  end
end
)");
    EXPECT_EQ(bounds(form, u"StatusBar1"), QRect(0, 280, 400, 20));
    EXPECT_EQ(bounds(form, u"ToolBar1"), QRect(0, 0, 400, 29));
    EXPECT_EQ(bounds(form, u"Splitter1"), QRect(0, 29, 3, 251));
    EXPECT_EQ(bounds(form, u"Memo1"), QRect(3, 29, 397, 251));
}

TEST_F(Palette, APageControlShowsItsActivePageAndATabClickShowsAnother)
{
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 300
  ClientHeight = 200
  object Pages: TPageControl
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    ActivePage = Sheet2
    object Sheet1: TTabSheet
      Caption = 'One'
    end
    object Sheet2: TTabSheet
      Caption = 'Two'
    end
    object Sheet3: TTabSheet
      Caption = 'Three'
      TabVisible = False
    end
  end
end
)");
    QWidget* window = widgets::realizeForm(*form);
    QWidget* one = widgets::widgetOf(*control(form, u"Sheet1"));
    QWidget* two = widgets::widgetOf(*control(form, u"Sheet2"));
    EXPECT_FALSE(one->isVisibleTo(window));
    EXPECT_TRUE(two->isVisibleTo(window));
    // The page fills the control below its tabs.
    EXPECT_GT(two->width(), 280);
    EXPECT_GT(two->mapTo(window, QPoint(0, 0)).y(), 15);

    auto* tabs = widgets::widgetOf(*control(form, u"Pages"))->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2); // a page without its tab shows none
    EXPECT_EQ(tabs->currentIndex(), 1);
    emit tabs->tabBarClicked(0);
    EXPECT_TRUE(one->isVisibleTo(window));
    EXPECT_FALSE(two->isVisibleTo(window));
    EXPECT_EQ(static_cast<lenient::TPageControl*>(control(form, u"Pages"))->ActivePage(), control(form, u"Sheet1"));
}

TEST_F(Palette, APlaceholderWritesInAColourThatStandsOutFromItsBackground)
{
    // On a black panel and on a white one: light text on the one, dark on the other.
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 400
  ClientHeight = 100
  object Dark: TPanel
    Left = 0
    Top = 0
    Width = 200
    Height = 100
    BevelOuter = bvNone
    Color = clBlack
    object Gauge1: TOtherGauge
      Left = 0
      Top = 0
      Width = 200
      Height = 100
      Caption = 'WWWWWWWW'
    end
  end
  object Light: TPanel
    Left = 200
    Top = 0
    Width = 200
    Height = 100
    BevelOuter = bvNone
    Color = clWhite
    object Gauge2: TOtherGauge
      Left = 0
      Top = 0
      Width = 200
      Height = 100
      Caption = 'WWWWWWWW'
    end
  end
end
)");
    const QImage picture = widgets::grabForm(*form).convertToFormat(QImage::Format_RGB32);
    const auto count = [&picture](const QRect& area, bool light) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (light ? qGray(picture.pixel(x, y)) > 200 : qGray(picture.pixel(x, y)) < 56) ++n;
        return n;
    };
    // The text of its first line, in the top rows.
    EXPECT_GT(count(QRect(4, 3, 150, 12), true), 30);
    EXPECT_GT(count(QRect(204, 3, 150, 12), false), 30);
}

TEST_F(Palette, BarsHeadersAndColourAndMediaControlsShowWhatTheSkinStores)
{
    // A tool bar in a cool bar keeps its place in its band, whatever its default
    // alignment; its buttons take the bar's button size, a separator its own width. A
    // header control lies at the top, a colour box shows its Selected colour by name.
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 400
  ClientHeight = 300
  object CoolBar1: TCoolBar
    Left = 0
    Top = 40
    Width = 400
    Height = 33
    Bands = <
      item
        Control = ToolBar1
        ImageIndex = -1
        Width = 396
      end>
    object ToolBar1: TToolBar
      Left = 9
      Top = 0
      Width = 383
      Height = 25
      ButtonWidth = 30
      object ToolButton1: TToolButton
        Left = 0
        Top = 2
      end
      object ToolButton2: TToolButton
        Left = 30
        Top = 2
        Width = 8
        Style = tbsSeparator
      end
    end
  end
  object Header1: THeaderControl
    Left = 0
    Top = 0
    Width = 400
    Height = 17
    Sections = <
      item
        Text = 'Name'
        Width = 120
      end
      item
        Text = 'Size'
      end>
    OnSectionResize = Header1SectionResize
  end
  object ColorBox1: TColorBox
    Left = 10
    Top = 100
    Width = 140
    Height = 22
    Selected = clRed
    Style = [cbStandardColors, cbCustomColor, cbPrettyNames]
  end
  object ColorListBox1: TColorListBox
    Left = 160
    Top = 100
    Width = 140
    Height = 100
    Selected = clLime
  end
  object MediaPlayer1: TMediaPlayer
    Left = 10
    Top = 220
    Width = 85
    Height = 30
    VisibleButtons = [btPlay, btPause, btStop]
  end
end
)");
    EXPECT_EQ(bounds(form, u"Header1"), QRect(0, 0, 400, 17));
    EXPECT_EQ(bounds(form, u"CoolBar1"), QRect(0, 17, 400, 33)); // below the header, both at the top
    EXPECT_EQ(bounds(form, u"ToolBar1"), QRect(9, 0, 383, 25));
    EXPECT_EQ(bounds(form, u"ToolButton1"), QRect(0, 2, 30, 22));
    EXPECT_EQ(bounds(form, u"ToolButton2"), QRect(30, 2, 8, 22));
    EXPECT_EQ(static_cast<lenient::THeaderControl*>(control(form, u"Header1"))->Sections()->Count(), 2);

    auto* colorBox = qobject_cast<QComboBox*>(widgets::widgetOf(*control(form, u"ColorBox1")));
    ASSERT_NE(colorBox, nullptr);
    EXPECT_EQ(colorBox->count(), 17); // the custom entry and the sixteen standard colours
    EXPECT_EQ(colorBox->currentText(), "Red");
    auto* colorList = qobject_cast<QListWidget*>(widgets::widgetOf(*control(form, u"ColorListBox1")));
    ASSERT_NE(colorList, nullptr);
    ASSERT_NE(colorList->currentItem(), nullptr);
    EXPECT_EQ(colorList->currentItem()->text(), "clLime");

    // Three buttons side by side, each with its symbol drawn in it.
    const QImage picture = widgets::grabForm(*form).convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i) {
        const QRect button(10 + i * 28 + 8, 220 + 8, 12, 14);
        int coloured = 0;
        for (int y = button.top(); y <= button.bottom(); ++y)
            for (int x = button.left(); x <= button.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                coloured += c.saturation() > 100;
            }
        EXPECT_GT(coloured, 4) << "button " << i;
    }
}

TEST_F(Palette, RadioButtonsLieInsideTheirGroupsFrameAndAListViewListsItsItemsInItsStyle)
{
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 400
  ClientHeight = 300
  object Group1: TRadioGroup
    Left = 8
    Top = 8
    Width = 121
    Height = 57
    Caption = 'Kind'
    Columns = 2
    Items.Strings = (
      'One'
      'Two'
      'Three')
  end
  object List1: TListView
    Left = 150
    Top = 8
    Width = 200
    Height = 100
    ViewStyle = vsList
  end
  object Report1: TListView
    Left = 150
    Top = 120
    Width = 200
    Height = 100
    Columns = <
      item
        Caption = 'Name'
      end>
    ViewStyle = vsReport
  end
end
)");
    QWidget* box = widgets::widgetOf(*control(form, u"Group1"));
    const auto buttons = box->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    const int caption = QFontMetrics(box->font()).height();
    for (const QRadioButton* button : buttons) {
        // Below the caption's line, clear of the frame on every side.
        EXPECT_GT(button->geometry().top(), caption) << button->text().toStdString();
        EXPECT_GE(button->geometry().left(), 8);
        EXPECT_LE(button->geometry().right(), box->width() - 3);
        EXPECT_LE(button->geometry().bottom(), box->height() - 3);
    }
    // Two rows: the third item starts the second column.
    EXPECT_EQ(buttons[2]->x(), buttons[0]->x() + (121 - 10) / 2);
    EXPECT_EQ(buttons[2]->y(), buttons[0]->y());

    auto* list = qobject_cast<QListWidget*>(widgets::widgetOf(*control(form, u"List1")));
    ASSERT_NE(list, nullptr); // a list of items, not a tree
    EXPECT_EQ(list->flow(), QListView::TopToBottom);
    auto* report = qobject_cast<QTreeWidget*>(widgets::widgetOf(*control(form, u"Report1")));
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->isHeaderHidden());
    EXPECT_EQ(report->headerItem()->text(0), "Name");
}

TEST_F(Palette, AListViewShowsTheItemsItStoresOnlyWhenTheirBytesAddUp)
{
    // The byte count of the block, the number of items, then each item: five numbers
    // (the fourth its number of sub-items) and its caption "abc".
    const struct {
        std::string data;
        int items;
    } cases[] = {
        {"20000000" "01000000" "00000000" "00000000" "FFFFFFFF" "00000000" "00000000" "03616263", 1},
        {"21000000" "01000000" "00000000" "00000000" "FFFFFFFF" "00000000" "00000000" "03616263" "00", 0}, // a byte left
        {"20000000" "01000000" "00000000" "00000000" "FFFFFFFF" "01000000" "00000000" "03616263", 0}, // no sub-item text
        {"10000000" "02000000" "00000000" "00000000", 0},                                               // cut short
        {"30000000" "01000000" "00000000" "00000000" "FFFFFFFF" "00000000" "00000000" "03616263", 0}, // count too large
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const std::string& data = c.data;
        TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 300
  ClientHeight = 200
  object List1: TListView
    Left = 0
    Top = 0
    Width = 200
    Height = 100
    Items.Data = {
      )" + data + R"(}
    ViewStyle = vsList
  end
end
)");
        auto* list = qobject_cast<QListWidget*>(widgets::widgetOf(*control(form, u"List1")));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), c.items);
        if (c.items) {
            EXPECT_EQ(list->item(0)->text(), "abc");
        }
    }
}

} // namespace

namespace {

/// The pixels within `area` of the picture of the colour `color`.
int pixelsOf(const QImage& picture, const QRect& area, QColor color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom() && y < picture.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < picture.width(); ++x)
            if (QColor(picture.pixel(x, y)) == color) ++n;
    return n;
}

} // namespace

TEST_F(Palette, AGroupBoxIsOpaqueWithItsFrameThroughItsCaptionAndAnOpaqueLabelCoversALine)
{
    // A red shape below a group box, and a bevel's line below an opaque label; a memo of
    // its own colour without a border.
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 400
  ClientHeight = 200
  Color = clWhite
  object Shape1: TShape
    Left = 10
    Top = 10
    Width = 150
    Height = 80
    Brush.Color = clRed
  end
  object Group1: TGroupBox
    Left = 10
    Top = 10
    Width = 150
    Height = 80
    Caption = 'Kind'
    Color = clWhite
  end
  object Bevel1: TBevel
    Left = 180
    Top = 10
    Width = 200
    Height = 30
    Shape = bsTopLine
  end
  object Label1: TLabel
    Left = 180
    Top = 4
    Width = 200
    Height = 15
    AutoSize = False
    Caption = 'I'
  end
  object Memo1: TMemo
    Left = 180
    Top = 60
    Width = 200
    Height = 100
    BorderStyle = bsNone
    Color = clYellow
  end
end
)");
    const QImage picture = widgets::grabForm(*form).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelsOf(picture, QRect(10, 10, 150, 80), Qt::red), 0);
    // The frame's top line lies within the caption's line, not below it.
    QWidget* box = widgets::widgetOf(*control(form, u"Group1"));
    const int caption = QFontMetrics(box->font()).height();
    int frameTop = -1;
    for (int y = 10; y < 10 + caption + 4 && frameTop < 0; ++y)
        if (QColor(picture.pixel(10 + 100, y)) != QColor(Qt::white)) frameTop = y - 10;
    EXPECT_GE(frameTop, 0);
    EXPECT_LT(frameTop, caption);
    // Right of the label's text, on the bevel's row: the label's colour.
    EXPECT_EQ(pixelsOf(picture, QRect(220, 10, 150, 2), Qt::white), 2 * 150);
    // The memo: yellow to its edges.
    EXPECT_EQ(pixelsOf(picture, QRect(180, 60, 200, 1), Qt::yellow), 200);
}

TEST_F(Palette, ToolButtonsShowCaptionsOnlyWhenTheBarSaysAndDividersAreLines)
{
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 300
  ClientHeight = 100
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 300
    Height = 29
    object Open: TToolButton
      Left = 0
      Top = 2
      Caption = '&Open'
    end
    object Divider: TToolButton
      Left = 23
      Top = 2
      Width = 8
      Style = tbsDivider
      Caption = 'Divider'
      ImageIndex = 1
    end
  end
  object ToolBar2: TToolBar
    Left = 0
    Top = 40
    Width = 300
    Height = 40
    ShowCaptions = True
    object Save: TToolButton
      Left = 0
      Top = 2
      Caption = 'Save'
    end
  end
  object OK: TBitBtn
    Left = 200
    Top = 60
    Width = 75
    Height = 25
    Kind = bkOK
  end
end
)");
    auto* open = qobject_cast<QToolButton*>(widgets::widgetOf(*control(form, u"Open")));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_TRUE(open->text().isEmpty()); // a button without an image shows no text either
    auto* save = qobject_cast<QToolButton*>(widgets::widgetOf(*control(form, u"Save")));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(save->text(), "Save");
    QWidget* divider = widgets::widgetOf(*control(form, u"Divider"));
    EXPECT_EQ(qobject_cast<QToolButton*>(divider), nullptr);
    const QImage line = divider->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(line.pixel(line.width() / 2 - 1, line.height() / 2)), QColor(160, 160, 160));
    // A button of a kind shows its kind's glyph.
    auto* ok = qobject_cast<QPushButton*>(widgets::widgetOf(*control(form, u"OK")));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->icon().isNull());
}

TEST_F(Palette, AToolButtonShowsTheImageOfItsAction)
{
    using namespace picturetest;
    TForm* form = loadPreview(std::string(R"(object Form1: TForm1
  ClientWidth = 200
  ClientHeight = 100
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 200
    Height = 29
    Images = Images1
    object Open: TToolButton
      Left = 0
      Top = 2
      Action = OpenAction
    end
  end
  object Images1: TImageList
    Height = 4
    Width = 4
    Bitmap = )") + binary(imageListBitmap({Red, Blue})) + R"(
  end
  object ActionList1: TActionList
    Images = Images1
    object OpenAction: TAction
      Caption = 'Open'
      ImageIndex = 1
    end
  end
end
)");
    auto* open = qobject_cast<QToolButton*>(widgets::widgetOf(*control(form, u"Open")));
    ASSERT_NE(open, nullptr);
    ASSERT_FALSE(open->icon().isNull());
    EXPECT_EQ(open->icon().pixmap(4, 4).toImage().convertToFormat(QImage::Format_ARGB32).pixel(2, 2), Blue);
    // The bar shows no captions: the action's is not crammed beside the image.
    EXPECT_TRUE(open->text().isEmpty());
}

TEST_F(Palette, APlaceholderShowsItsCaptionInItsColourAndFontAndNoLineUnderAChild)
{
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 400
  ClientHeight = 200
  Color = clWhite
  object Heading: TOtherHeading
    Left = 0
    Top = 0
    Width = 200
    Height = 60
    Caption = 'Certified'
    Color = clBlack
    Font.Color = clYellow
    Font.Height = -19
    ParentFont = False
  end
  object Holder: TOtherHolder
    Left = 0
    Top = 80
    Width = 400
    Height = 100
    object Inside: TOtherInside
      Left = 0
      Top = 0
      Width = 60
      Height = 20
      Color = clWhite
    end
  end
end
)");
    const QImage picture = widgets::grabForm(*form).convertToFormat(QImage::Format_RGB32);
    // Black, with the caption in yellow on one line of the 19-pixel font.
    EXPECT_GT(pixelsOf(picture, QRect(1, 1, 198, 58), Qt::black), 5000);
    EXPECT_GT(pixelsOf(picture, QRect(1, 1, 198, 24), Qt::yellow), 30);
    EXPECT_EQ(pixelsOf(picture, QRect(1, 26, 198, 33), Qt::yellow), 0);
    // The holder's "name: class" line would lie under its child: none is drawn beside it.
    EXPECT_EQ(darkPixels(picture, QRect(62, 81, 300, 18)), 0);
}

TEST_F(Palette, ATabControlsTabsAreAsWideAsTheirTexts)
{
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 500
  ClientHeight = 200
  object Tabs1: TTabControl
    Left = 0
    Top = 0
    Width = 500
    Height = 150
    Tabs.Strings = (
      'One'
      'Two')
  end
end
)");
    // Drawn once, as a screen shows it: the bar lays its tabs out at its width.
    static_cast<void>(widgets::grabForm(*form));
    const auto* bar = widgets::widgetOf(*control(form, u"Tabs1"))->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 2);
    // The bar spans the control, and its tabs are not stretched over it.
    EXPECT_EQ(bar->width(), 500 - 4);
    const int text = QFontMetrics(bar->font()).horizontalAdvance(QStringLiteral("Two"));
    EXPECT_LT(bar->tabRect(1).width(), text + 60);
    EXPECT_LT(bar->tabRect(1).right(), 250);
}

TEST_F(Palette, AGridWiderThanItsPlaceShowsAScrollBarAlongItsBottom)
{
    const auto bottom = [](const char* bars) {
        TForm* form = loadPreview(std::string(R"(object Form1: TForm1
  ClientWidth = 400
  ClientHeight = 200
  object Grid1: TStringGrid
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    ColCount = 13
    RowCount = 80
    ScrollBars = )") + bars + R"(
  end
end
)");
        const QImage picture = widgets::widgetOf(*control(form, u"Grid1"))->grab().toImage();
        return picture.copy(0, picture.height() - 14, picture.width() - 20, 10);
    };
    // 13 columns of 64 pixels in 300: the bar covers the cells' bottom row.
    EXPECT_NE(bottom("ssBoth"), bottom("ssNone"));
}

TEST_F(Palette, AListViewsWidgetIsMadeAgainWhenItsViewStyleChanges)
{
    TForm* form = loadPreview(R"(object Form1: TForm1
  ClientWidth = 400
  ClientHeight = 300
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 300
    Height = 200
    object List1: TListView
      Left = 8
      Top = 16
      Width = 200
      Height = 100
      Columns = <
        item
          Caption = 'Name'
        end>
      ViewStyle = vsIcon
    end
  end
end
)");
    auto* list = control(form, u"List1");
    QWidget* home = widgets::widgetOf(*control(form, u"Panel1"));
    QPointer<QWidget> icons = widgets::widgetOf(*list);
    ASSERT_NE(qobject_cast<QListWidget*>(icons), nullptr);
    for (const auto& [style, isTree] : {std::pair{lenient::pal::vsReport, true}, std::pair{lenient::pal::vsList, false}}) {
        const QPointer<QWidget> before = widgets::widgetOf(*list);
        list->setValue(lenient::pal::ViewStyle, style);
        QCoreApplication::processEvents();
        QWidget* now = widgets::widgetOf(*list);
        ASSERT_NE(now, nullptr);
        EXPECT_TRUE(before.isNull()) << "the old widget is gone";
        EXPECT_EQ(qobject_cast<QTreeWidget*>(now) != nullptr, isTree);
        EXPECT_EQ(qobject_cast<QListWidget*>(now) != nullptr, !isTree);
        EXPECT_TRUE(home->isAncestorOf(now));
        EXPECT_EQ(now->geometry(), QRect(8, 16, 200, 100));
        EXPECT_TRUE(now->isVisibleTo(home));
    }
}
