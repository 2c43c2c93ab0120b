// Controls on Qt widgets: what alignment, anchors, fonts, colours, captions and the
// controls' own properties do to the widgets, when the form is made and after a change.

#include "widgettest.h"

#include "platform/extctrls/extctrls.h"
#include "platform/forms/application.h"
#include "platform/stdctrls/stdctrls.h"
#include "platform/text/codepage.h"
#include "skintext.h"
#include "widgets/application.h"
#include "widgets/convert.h"
#include "widgets/widgets.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QValidator>

namespace {

using namespace widgettest;
using namespace platform;

// Finds a control of the form by name and hands back its widget as a W. A missing control is
// recorded as a failure but does not stop the test, so the result can be null, as it also is when
// the widget is of another class than W. Tests that call through the result at once rely on the
// name and class being right.
template <class W = QWidget>
W* widget(TForm* form, const char16_t* name)
{
    auto* control = dynamicAs<TControl>(form->FindComponent(name));
    EXPECT_NE(control, nullptr) << "no control " << toUtf8(name);
    return control ? qobject_cast<W*>(widgets::widgetOf(*control)) : nullptr;
}

class Controls : public WidgetTest {};

/// The code page of 8-bit strings while it lives; then the default again.
struct CodePageSetting {
    // The setting is shared state outside this object. The destructor goes back to DefaultCodePage
    // and not to the value found here, so nesting two of these would lose the outer one's page.
    // Copying is deleted because the copy's end would reset the page early.
    explicit CodePageSetting(int codePage) { setAnsiCodePage(codePage); }
    ~CodePageSetting() { setAnsiCodePage(DefaultCodePage); }
    CodePageSetting(const CodePageSetting&) = delete;
    CodePageSetting& operator=(const CodePageSetting&) = delete;
};

// Alignment goes by kind and not by the order in the skin: Client1 is written first and gets what
// the others leave. Among controls of one kind the stored Top decides, so Top1 at 0 lies above
// Top2 at 50 although Top2 is written before it.
TEST_F(Controls, AlignmentTakesTopBottomLeftRightClientInTurnAndAnchorsFollowAResize)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 200
  ClientWidth = 300
  Padding.Left = 4
  object Client1: TButton
    Align = alClient
  end
  object Right1: TButton
    Width = 40
    Align = alRight
    AlignWithMargins = True
  end
  object Left1: TEdit
    Width = 50
    Align = alLeft
  end
  object Bottom1: TButton
    Height = 30
    Align = alBottom
  end
  object Top2: TButton
    Top = 50
    Height = 10
    Align = alTop
  end
  object Top1: TButton
    Top = 0
    Height = 20
    Align = alTop
  end
  object Corner: TButton
    Left = 250
    Top = 170
    Width = 40
    Height = 20
    Anchors = [akRight, akBottom]
  end
  object Wide: TButton
    Left = 10
    Top = 100
    Width = 100
    Height = 20
    Anchors = [akLeft, akTop, akRight]
  end
  object Middle: TButton
    Left = 130
    Top = 90
    Width = 40
    Height = 20
    Anchors = []
  end
end
)");
    struct Case {
        // The name is a wide literal because FindComponent takes it so; toUtf8 turns it into text
        // for the trace.
        const char16_t* name;
        QRect before, after; // at 300 x 200, then at 400 x 300
    };
    // Padding.Left moves the aligned ones to x = 4. Tops of 20 and 10 and a bottom of 30 leave y
    // from 30 to 170, thus a height of 140. Right1 has a margin of 3 a side: x = 300 - 3 - 40 =
    // 257, y = 33, height 134. Client1 runs from 4 + 50 = 54 to 257 - 3 = 254, so it is 200 wide.
    // Padding leaves the anchored controls alone.
    const Case cases[] = {
        {u"Top1", {4, 0, 296, 20}, {4, 0, 396, 20}},
        {u"Top2", {4, 20, 296, 10}, {4, 20, 396, 10}},
        {u"Bottom1", {4, 170, 296, 30}, {4, 270, 396, 30}},
        {u"Left1", {4, 30, 50, 140}, {4, 30, 50, 240}},
        {u"Right1", {257, 33, 40, 134}, {357, 33, 40, 234}},
        {u"Client1", {54, 30, 200, 140}, {54, 30, 300, 240}},
        {u"Corner", {250, 170, 40, 20}, {350, 270, 40, 20}},
        {u"Wide", {10, 100, 100, 20}, {10, 100, 200, 20}},
        {u"Middle", {130, 90, 40, 20}, {180, 140, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.name));
        EXPECT_EQ(bounds(form, c.name), c.before);
        // The component's bounds and the widget's geometry are held apart, so both are checked: a
        // layout that is right in the component could still fail to reach the widget.
        EXPECT_EQ(widget(form, c.name)->geometry(), c.before);
    }
    // The form grows by 100 both ways. Corner keeps its distance to the right and bottom and moves
    // by 100; Wide holds both sides and widens from 100 to 200; Middle, with no anchors, moves by
    // half the growth, from 130 to 180 and from 90 to 140.
    form->SetBounds(form->Left(), form->Top(), 400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.name));
        EXPECT_EQ(bounds(form, c.name), c.after);
        EXPECT_EQ(widget(form, c.name)->geometry(), c.after);
    }
}

// The names of the controls whose widgets lie in `parent`, bottom to top.
std::string stacking(TForm* form, const QWidget* parent)
{
    // Qt keeps a widget's children in stacking order, the lowest first, so walking the list gives
    // the order on screen. Hidden widgets are in it too, and children that belong to no component
    // of the form are passed over.
    QStringList names;
    for (const QObject* child : parent->children())
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* c = dynamicAs<TControl>(form->Components(i)); c && widgets::widgetOf(*c) == child)
                names << widgets::toQString(c->Name());
    return names.join(u' ').toStdString();
}

// The skin mixes labels and an image, which are drawn on their parent, with windowed controls. The
// widgets must come out as two groups, each in the skin's order, or a label could cover an edit
// box.
TEST_F(Controls, ControlsDrawnOnTheirParentLieBelowWindowedOnesEachInTheControlsOrder)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 200
  ClientWidth = 300
  object Edit1: TEdit
  end
  object Label1: TLabel
  end
  object Button1: TButton
  end
  object Label2: TLabel
  end
  object ScrollBar1: TScrollBar
  end
  object Image1: TImage
  end
end
)");
    // The controls' widgets may lie in an inner widget of the window, so their common parent is
    // taken from one of them.
    const QWidget* client = widget(form, u"Edit1")->parentWidget();
    EXPECT_EQ(stacking(form, client), "Label1 Label2 Image1 Edit1 Button1 ScrollBar1");

    // Controls that join a shown form take their places in the same order; the widget of
    // one that leaves stays, hidden, below them all.
    dynamicAs<TControl>(form->FindComponent(u"Button1"))->SetParent(nullptr);
    // The form as owner makes the new control one of its components, which is how stacking() finds
    // it; the later SetParent is what puts it on the form. Button1 lost its parent but not its
    // owner, so it can still be found by name.
    auto* label = new TLabel(form);
    label->SetName(u"Label3");
    label->SetParent(form);
    auto* button = new TButton(form);
    button->SetName(u"Button2");
    button->SetParent(form);
    // Work that the changes have posted runs before the order is read.
    QCoreApplication::processEvents();
    // Label3 goes above Image1, the topmost of the drawn controls, but below Edit1, the lowest
    // windowed one; Button2 goes on top of all.
    EXPECT_EQ(stacking(form, client), "Button1 Label1 Label2 Image1 Label3 Edit1 ScrollBar1 Button2");
    EXPECT_TRUE(widget(form, u"Button1")->isHidden());
}

TEST_F(Controls, ConstraintsLimitAnAlignedControl)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 100
  ClientWidth = 300
  object Top1: TButton
    Height = 20
    Align = alTop
    Constraints.MaxWidth = 120
  end
end
)");
    // Alignment alone would make the button 300 wide. The limit cuts that to 120, and the button
    // stays at the left edge.
    EXPECT_EQ(bounds(form, u"Top1"), QRect(0, 0, 120, 20));
}

TEST_F(Controls, SizesNoScreenShowsAreLimitedInTheWidgetsWhileTheComponentsKeepThem)
{
    // The values sit at the ends of the 32-bit range, where plain arithmetic overflows: a font
    // height of -2147483648 has no positive counterpart in an int, and Left + Width goes past the
    // largest one.
    TForm* form = loadShown(R"(object Form1: TForm
  Left = 2147483647
  ClientHeight = 100
  ClientWidth = 2147483647
  Font.Height = -2147483648
  object Far1: TButton
    Left = 2147483647
    Top = -2147483648
    Width = 2147483647
    Height = 2147483647
    Anchors = [akRight, akBottom]
  end
  object Bar1: TScrollBar
    Min = -2147483648
    Max = -2147483648
    PageSize = 2147483647
    Position = -2147483648
  end
end
)");
    QSize windowSize;
    // The grab shows and paints the form, so the checks below see widgets that have been through
    // layout.
    const QImage picture = widgets::grabForm(*form, &windowSize);
    EXPECT_EQ(windowSize, QSize(16384, 100)); // a window is made at most 16384 wide
    EXPECT_EQ(picture.size(), windowSize);
    const QRect far = widget(form, u"Far1")->geometry();
    EXPECT_EQ(far.width(), 16384); // no wider than a window shows
    // QWIDGETSIZE_MAX is Qt's own limit for a widget's side; here it also bounds how far before
    // its parent a widget is placed.
    EXPECT_EQ(far.y(), -QWIDGETSIZE_MAX);
    EXPECT_LE(widget(form, u"Far1")->font().pixelSize(), widgets::MaxPictureSide);
    // The last page would start at Max - PageSize + 1, far below what an int holds, so the maximum
    // stops at Min.
    EXPECT_EQ(widget<QScrollBar>(form, u"Bar1")->maximum(), INT32_MIN);
    // Shown and painted, the components still hold what the skin says.
    EXPECT_EQ(form->ClientWidth(), 2147483647);
    EXPECT_EQ(form->Left(), 2147483647);
    auto* far1 = dynamicAs<TControl>(form->FindComponent(u"Far1"));
    EXPECT_EQ(far1->Left(), INT32_MAX);
    EXPECT_EQ(far1->Top(), INT32_MIN);
    EXPECT_EQ(far1->Width(), INT32_MAX);
    // A window too large for a picture is refused before anything is made for it.
    form->SetClientHeight(20000);
    // Width alone did not refuse the 16384 x 100 window above; with 16384 both ways the picture
    // comes back null, while windowSize is still filled in.
    EXPECT_TRUE(widgets::grabForm(*form, &windowSize).isNull());
    EXPECT_EQ(windowSize, QSize(16384, 16384));
    EXPECT_EQ(form->ClientHeight(), 20000);
}

// The expected names need the Liberation fonts to be installed where the test runs.
TEST_F(Controls, FontsMapToInstalledFamiliesWithPixelHeightsStylesAndColours)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 100
  ClientWidth = 300
  Font.Color = clRed
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = [fsBold]
  object Button1: TButton
    Caption = 'Inherits'
  end
  object Label1: TLabel
    Caption = 'Own'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'Courier New'
    Font.Style = [fsItalic, fsUnderline]
    ParentFont = False
  end
  object Edit1: TEdit
    Font.Height = 16
    Font.Name = 'Times New Roman'
    ParentFont = False
  end
end
)");
    const QFont inherited = widget(form, u"Button1")->font();
    // QFontInfo tells the family that was really matched; the QFont itself would only repeat what
    // was asked for.
    EXPECT_EQ(QFontInfo(inherited).family(), "Liberation Sans");
    // A negative height is the character's height in pixels without its sign, so -11 gives 11.
    EXPECT_EQ(inherited.pixelSize(), 11);
    EXPECT_TRUE(inherited.bold());
    // A themed button draws its caption in the theme's colour, not its font's.
    EXPECT_EQ(widget(form, u"Button1")->palette().color(QPalette::ButtonText),
              QApplication::palette().color(QPalette::ButtonText));

    const QFont own = widget(form, u"Label1")->font();
    EXPECT_EQ(QFontInfo(own).family(), "Liberation Mono");
    EXPECT_EQ(own.pixelSize(), 13);
    EXPECT_TRUE(own.italic() && own.underline() && !own.bold());
    EXPECT_EQ(widget(form, u"Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // A positive height is the whole cell: the character itself is smaller.
    const QFont cell = widget(form, u"Edit1")->font();
    EXPECT_EQ(QFontInfo(cell).family(), "Liberation Serif");
    EXPECT_LT(cell.pixelSize(), 16);
    EXPECT_GE(cell.pixelSize(), 12);

    // A later change of the form's font reaches the controls that take their parent's.
    form->Font()->SetHeight(-20);
    EXPECT_EQ(widget(form, u"Button1")->font().pixelSize(), 20);
    // Label1 has ParentFont = False, so the form's new height passes it by and it stays at 13.
    EXPECT_EQ(widget(form, u"Label1")->font().pixelSize(), 13);
}

// An edit box paints its background with the Base role, and a label or form with Window, so each
// check reads the role that its kind of control uses.
TEST_F(Controls, ColoursComeFromTheControlItsParentOrTheSystemPalette)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 100
  ClientWidth = 300
  Color = clNavy
  object Edit1: TEdit
    Color = clYellow
  end
  object Label1: TLabel
    Caption = 'On navy'
    Transparent = False
  end
  object Edit2: TEdit
  end
end
)");
    EXPECT_EQ(widgets::widgetOf(*form)->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(widget(form, u"Edit1")->palette().color(QPalette::Base), QColor(255, 255, 0));
    // Label1 stores no colour and takes the form's navy. Edit2 stores none either, yet its Base
    // stays the system's.
    EXPECT_EQ(widget(form, u"Label1")->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(widget(form, u"Edit2")->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    // A system colour is looked up in the application's palette and has no fixed RGB value, so the
    // check compares with the palette's Button role.
    form->setValue(props::Color, clBtnFace);
    EXPECT_EQ(widget(form, u"Label1")->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    // The lowest byte is red: 0x00FFFF is blue 00, green FF, red FF, which is QColor(255, 255, 0).
    form->setValue(props::Color, 0x00FFFF); // clYellow
    EXPECT_EQ(widget(form, u"Label1")->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(widget(form, u"Edit2")->palette().color(QPalette::Window), QColor(255, 255, 0));
}

TEST_F(Controls, ADisabledControlGreysItsTextAndTakesItsFontColourBackWhenEnabled)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 100
  ClientWidth = 300
  object Label1: TLabel
    Caption = 'Off'
    Enabled = False
  end
  object Button1: TButton
    Caption = 'On'
  end
  object Edit1: TEdit
    Font.Color = clRed
    ParentFont = False
  end
end
)");
    const QColor black(0, 0, 0), red(255, 0, 0);
    // The group is named outright so that the answer does not depend on whether the window is
    // active. isEnabled() also counts the parents, so a control in a disabled form reads the
    // Disabled group.
    const auto shown = [&](const char16_t* name, QPalette::ColorRole role) {
        QWidget* w = widget(form, name);
        return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
    };
    // What the style gives a widget of that kind when it is disabled.
    const auto grey = [&](const char16_t* name, QPalette::ColorRole role) {
        return QApplication::palette(widget(form, name)).color(QPalette::Disabled, role);
    };
    EXPECT_EQ(shown(u"Label1", QPalette::WindowText), grey(u"Label1", QPalette::WindowText));
    // Without this the check above would also pass if the style's disabled colour were plain black
    // and nothing turned grey.
    EXPECT_NE(shown(u"Label1", QPalette::WindowText), black);
    auto* button = dynamicAs<TControl>(form->FindComponent(u"Button1"));
    EXPECT_EQ(shown(u"Button1", QPalette::ButtonText), black);
    button->setValue(props::Enabled, false);
    EXPECT_EQ(shown(u"Button1", QPalette::ButtonText), grey(u"Button1", QPalette::ButtonText));
    button->setValue(props::Enabled, true);
    EXPECT_EQ(shown(u"Button1", QPalette::ButtonText), black);
    // Controls in a disabled form too, and their own font colours come back with it.
    form->setValue(props::Enabled, false);
    // Edit1's own Enabled is untouched here; the form's state alone greys it, and red must return
    // without the font being set again.
    EXPECT_EQ(shown(u"Edit1", QPalette::Text), grey(u"Edit1", QPalette::Text));
    EXPECT_NE(shown(u"Edit1", QPalette::Text), red);
    form->setValue(props::Enabled, true);
    EXPECT_EQ(shown(u"Edit1", QPalette::Text), red);
    EXPECT_EQ(shown(u"Button1", QPalette::ButtonText), black);
}

// Label1 names Edit1 before the skin has made it, so the reference can be settled only once the
// later control exists. Qt's buddy then carries the focus.
TEST_F(Controls, ALabelGivesTheFocusToAControlThatComesAfterIt)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 100
  ClientWidth = 300
  object Label1: TLabel
    Caption = '&Name'
    FocusControl = Edit1
  end
  object Label2: TLabel
    Caption = '&Plain'
  end
  object Edit1: TEdit
    Top = 20
  end
end
)");
    auto* label = widget<QLabel>(form, u"Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), widget(form, u"Edit1"));
    EXPECT_EQ(label->text(), "&Name"); // Alt+N moves the focus
    EXPECT_EQ(widget<QLabel>(form, u"Label2")->buddy(), nullptr);
}

TEST_F(Controls, CaptionsTextsAndStatesFollowTheirControls)
{
    TForm* form = loadShown(R"(object Form1: TForm
  Caption = 'The title'
  ClientHeight = 100
  ClientWidth = 300
  ShowHint = True
  object Label1: TLabel
    Caption = '&Name && more'
  end
  object Button1: TButton
    Left = 10
    Top = 30
    Width = 75
    Height = 25
    Caption = '&OK'
    Hint = 'Short|Long'
  end
  object Edit1: TEdit
    Text = 'typed'
  end
end
)");
    EXPECT_EQ(widgets::widgetOf(*form)->windowTitle(), "The title");
    EXPECT_EQ(widget<QLabel>(form, u"Label1")->text(), "&Name && more"); // drawn as "Name & more"
    auto* button = widget<QPushButton>(form, u"Button1");
    EXPECT_EQ(button->text(), "&OK");
    // The button shows its hint because it takes ShowHint from the form. The tooltip is the part
    // before the bar; the rest is left out of it.
    EXPECT_EQ(button->toolTip(), "Short");
    EXPECT_EQ(widget<QLineEdit>(form, u"Edit1")->text(), "typed");

    auto* control = dynamicAs<TButton>(form->FindComponent(u"Button1"));
    // The pointer to the widget taken above is used on purpose: changes must reach the same widget
    // and not put a new one in its place.
    control->SetCaption(u"Other");
    control->SetBounds(20, 40, 90, 30);
    control->setValue(props::Enabled, false);
    EXPECT_EQ(button->text(), "Other");
    EXPECT_EQ(button->geometry(), QRect(20, 40, 90, 30));
    EXPECT_FALSE(button->isEnabled());
    control->setValue(props::Visible, false);
    EXPECT_TRUE(button->isHidden());

    // What a person types goes back into the edit's Text.
    auto* edit = widget<QLineEdit>(form, u"Edit1");
    // With the old text selected, the first key replaces it; otherwise the new letters would be
    // added to "typed".
    edit->selectAll();
    QTest::keyClicks(edit, "new");
    EXPECT_EQ(dynamicAs<TEdit>(form->FindComponent(u"Edit1"))->Text(), u"new");
}

TEST_F(Controls, EditBoxesScrollBarsAndLabelsShowTheirOwnProperties)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 200
  ClientWidth = 300
  object Secret: TEdit
    MaxLength = 5
    PasswordChar = '*'
  end
  object Digits: TEdit
    NumbersOnly = True
    ReadOnly = True
    TextHint = 'Numbers'
    Alignment = taRightJustify
  end
  object Shout: TEdit
    CharCase = ecUpperCase
    Text = 'quiet'
  end
  object Bar: TScrollBar
    Kind = sbVertical
    Max = 100
    PageSize = 10
    Position = 30
    LargeChange = 5
    SmallChange = 2
  end
  object Sized: TLabel
    Left = 200
    Caption = 'Hello there'
  end
  object Righted: TLabel
    Left = 200
    Width = 100
    Alignment = taRightJustify
    Caption = 'Hi'
  end
  object Lines: TLabel
    Top = 100
    Caption = 'ab'#13#10'a wider line'#13'x'#10
  end
end
)");
    auto* secret = widget<QLineEdit>(form, u"Secret");
    EXPECT_EQ(secret->maxLength(), 5);
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
    auto* digits = widget<QLineEdit>(form, u"Digits");
    EXPECT_TRUE(digits->isReadOnly());
    EXPECT_EQ(digits->placeholderText(), "Numbers");
    // The alignment also holds vertical flags, so one bit is tested and not the whole value.
    EXPECT_TRUE(digits->alignment() & Qt::AlignRight);
    ASSERT_NE(digits->validator(), nullptr);
    // validate() takes the text and the cursor position by reference and may change them, so both
    // are variables.
    QString text = QStringLiteral("12a");
    int at = 0;
    EXPECT_EQ(digits->validator()->validate(text, at), QValidator::Invalid);
    EXPECT_EQ(widget<QLineEdit>(form, u"Shout")->text(), "QUIET");

    auto* bar = widget<QScrollBar>(form, u"Bar");
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    // 100 - 10 + 1 = 91: a page of 10 that starts at 91 covers 91 to 100.
    EXPECT_EQ(bar->maximum(), 91); // the last full page starts there
    EXPECT_EQ(bar->value(), 30);
    EXPECT_EQ(bar->singleStep(), 2);
    // This goes the other way, from the widget to the component: the bar's new value must arrive
    // in Position.
    bar->setValue(50);
    EXPECT_EQ(dynamicAs<TScrollBar>(form->FindComponent(u"Bar"))->Position(), 50);

    // A label that sizes itself takes its text's size; a right-justified one keeps its
    // right edge.
    const QFontMetrics metrics(widget(form, u"Sized")->font());
    EXPECT_EQ(bounds(form, u"Sized"), QRect(200, 0, metrics.horizontalAdvance("Hello there"), metrics.height()));
    // The stored box runs from 200 to 300. The right edge stays at 300, so Left becomes 300 less
    // the text's width.
    EXPECT_EQ(bounds(form, u"Righted"), QRect(300 - metrics.horizontalAdvance("Hi"), 0,
                                              metrics.horizontalAdvance("Hi"), metrics.height()));
    // Lines end at CR LF, CR or LF; the widest sets the width.
    EXPECT_EQ(bounds(form, u"Lines"), QRect(0, 100, metrics.horizontalAdvance("a wider line"), 4 * metrics.height()));
    // A new caption or font sizes the label again.
    dynamicAs<TLabel>(form->FindComponent(u"Sized"))->SetCaption(u"Hello");
    EXPECT_EQ(bounds(form, u"Sized").width(), metrics.horizontalAdvance("Hello"));
    form->Font()->SetHeight(-30);
    // The metrics above were made from the old font and do not follow the change, so new ones are
    // needed.
    const QFontMetrics larger(widget(form, u"Sized")->font());
    EXPECT_EQ(bounds(form, u"Sized").size(), QSize(larger.horizontalAdvance("Hello"), larger.height()));
}

TEST_F(Controls, APasswordCharStoredInEightBitsReadsInTheChosenCodePage)
{
    // "Stored" holds its character in 8 bits (one byte, or two of a Chinese code page);
    // "Wide" holds the character that the bytes are in the code page, stored wide. Both
    // edits hide the same text behind the same character.
    struct Case {
        std::string bytes;
        int codePage;
        const char* charset;
        const char* wide; // as the text writes it
        char16_t shown;
    };
    // The same byte D7 gives U+00D7 in 1252 and U+0427 in 1251, so the code page decides. With
    // AutoCodePage the form's Font.Charset decides instead. U+0427 is 1063 in decimal and U+25CF
    // is 9679, as the skin's text writes them.
    const Case cases[] = {
        {"\xD7", 1252, "DEFAULT_CHARSET", "#215", u'\u00D7'},
        {"\xD7", 1251, "DEFAULT_CHARSET", "#1063", u'\u0427'},
        {"\xD7", AutoCodePage, "RUSSIAN_CHARSET", "#1063", u'\u0427'},
        {"\xD7", AutoCodePage, "DEFAULT_CHARSET", "#215", u'\u00D7'},
        {"\xA1\xF1", 936, "DEFAULT_CHARSET", "#9679", u'\u25CF'},
        {"\xA1\xF1", AutoCodePage, "GB2312_CHARSET", "#9679", u'\u25CF'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + " " + c.charset);
        const std::string text = std::string(R"(object Form1: TForm
  ClientHeight = 100
  ClientWidth = 300
  Font.Charset = )") + c.charset + R"(
  object Stored: TEdit
    Width = 100
    Height = 21
    PasswordChar = ')" + std::string(c.bytes.size(), 'Q') + R"('
    Text = 'secret'
  end
  object Wide: TEdit
    Top = 40
    Width = 100
    Height = 21
    PasswordChar = )" + c.wide + R"(
    Text = 'secret'
  end
end
)";
        std::string skin = testsupport::skinFromText(text);
        // A short string is stored as the byte 06, a length byte and its characters. The Qs are as
        // many as the real bytes, so replacing them leaves the length byte and all offsets right.
        const std::string stored = std::string("\x06") + char(c.bytes.size()) + std::string(c.bytes.size(), 'Q');
        const std::size_t at = skin.find(stored);
        ASSERT_NE(at, std::string::npos);
        // The 2 steps over the type byte and the length byte.
        skin.replace(at + 2, c.bytes.size(), c.bytes);
        TForm* form = nullptr;
        {
            // The code page is set only while the skin loads. The checks run with the default back
            // in force, so they pass only if the character was settled during loading.
            const CodePageSetting setting(c.codePage);
            form = loadShownSkin(skin);
        }
        EXPECT_EQ(dynamicAs<TEdit>(form->FindComponent(u"Stored"))->value(props::PasswordChar), c.shown);
        EXPECT_EQ(dynamicAs<TEdit>(form->FindComponent(u"Wide"))->value(props::PasswordChar), c.shown);
        auto* shown = widget<QLineEdit>(form, u"Stored");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->echoMode(), QLineEdit::Password);
        // QLineEdit does not tell its mask character, so the pictures are compared. Both edits
        // have the same size, font and text, which leaves the mask as the one thing that could
        // differ.
        EXPECT_EQ(shown->grab().toImage(), widget<QLineEdit>(form, u"Wide")->grab().toImage());
        // Clears away this case's form before the next one loads; form and shown must not be used
        // after it.
        widgets::destroyApplicationComponents(*Application());
    }

    // Two bytes are two characters in a code page of one byte each: no character.
    std::string skin =
        testsupport::skinFromText("object Form1: TForm\n  object Stored: TEdit\n    PasswordChar = 'QQ'\n  end\nend\n");
    skin.replace(skin.find("\x06\x02QQ") + 2, 2, "\xA1\xF1");
    // Lives to the end of the test, and its destructor restores the default for the tests that
    // follow.
    const CodePageSetting setting(1251);
    EXPECT_THROW(loadShownSkin(skin), std::exception);
}

TEST_F(Controls, TheFormsFrameFollowsBorderStyleFormStyleAndAlphaBlend)
{
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 120
  ClientWidth = 240
  BorderStyle = bsDialog
  FormStyle = fsStayOnTop
  AlphaBlend = True
  AlphaBlendValue = 128
end
)");
    QWidget* window = widgets::widgetOf(*form);
    // A dialog's frame cannot be resized, which shows as equal smallest and largest sizes, both
    // the client area's 240 x 120.
    EXPECT_EQ(window->minimumSize(), QSize(240, 120));
    EXPECT_EQ(window->maximumSize(), QSize(240, 120));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // 128 / 255 is about 0.502; the tolerance leaves room for rounding of the stored opacity.
    EXPECT_NEAR(window->windowOpacity(), 128.0 / 255.0, 0.01);

    // The dialog's fixed size has to be lifted by this change, or the window could not grow from
    // 240 x 120 to 300 x 150.
    form->setValue(props::form::BorderStyle, bsSizeable);
    form->SetBounds(form->Left(), form->Top(), 300, 150);
    EXPECT_EQ(window->size(), QSize(300, 150));
    // The largest size must not follow the new bounds, or the window would be fixed again at 300 x
    // 150.
    EXPECT_NE(window->maximumSize(), QSize(300, 150));
}

} // namespace
