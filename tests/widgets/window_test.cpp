// The window as a person meets it: its size however small, where the keyboard focus
// is when it shows and what keys do there, the click message's box, and the numbers
// that describe what the window shows.

#include "widgettest.h"

#include "skintext.h"

#include "platform/forms/application.h"
#include "platform/stdctrls/stdctrls.h"
#include "widgets/application.h"
#include "widgets/convert.h"
#include "widgets/dialogs.h"
#include "widgets/shown.h"
#include "widgets/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace widgettest;
using namespace platform;

class Window : public WidgetTest {};

QWidget* widgetNamed(TForm* form, const char16_t* name)
{
    auto* control = dynamicAs<TControl>(form->FindComponent(name));
    return control ? widgets::widgetOf(*control) : nullptr;
}

/// Shows the form and makes its window the active one, as a person's click on it does.
QWidget* showActive(TForm* form)
{
    widgets::showForm(*form);
    QWidget* window = widgets::widgetOf(*form);
    window->activateWindow();
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == window; }));
    return window;
}

// Edit1 and Button1 come first in tab order but cannot take the focus (disabled,
// hidden, left out of the tab order); Edit3 is the first that can. ActiveControl, when
// given, wins.
std::string focusSkin(const char* activeControl)
{
    return std::string(R"(object Form1: TForm
  ClientWidth = 300
  ClientHeight = 200
)") + activeControl + R"(
  object Edit4: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 24
    TabOrder = 4
  end
  object Edit1: TEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 24
    Enabled = False
    TabOrder = 0
  end
  object Button1: TButton
    Left = 8
    Top = 72
    Width = 120
    Height = 24
    Visible = False
    TabOrder = 1
  end
  object Button2: TButton
    Left = 8
    Top = 104
    Width = 120
    Height = 24
    TabStop = False
    TabOrder = 2
    Caption = 'Two'
  end
  object Edit3: TEdit
    Left = 8
    Top = 136
    Width = 120
    Height = 24
    TabOrder = 3
  end
end
)";
}

TEST_F(Window, TheFocusGoesToActiveControlElseToTheFirstControlInTabOrderThatTakesIt)
{
    const struct {
        const char* activeControl;
        const char16_t* focused;
    } cases[] = {
        {"", u"Edit3"},
        {"  ActiveControl = Edit4", u"Edit4"},
        {"  ActiveControl = Button2", u"Button2"}, // out of the tab order, but named
        {"  ActiveControl = Edit1", u"Edit3"},     // disabled: tab order decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activeControl);
        TForm* form = loadShown(focusSkin(c.activeControl));
        QWidget* window = showActive(form);
        EXPECT_EQ(window->focusWidget(), widgetNamed(form, c.focused));
        EXPECT_EQ(QApplication::focusWidget(), widgetNamed(form, c.focused));
        widgets::destroyApplicationComponents(*Application());
    }
}

int clicks = 0;
void countClick(const void*, TObject*) { ++clicks; }

TEST_F(Window, APersonTypesIntoTheFocusedEditAndPressesTheFocusedButtonWithSpace)
{
    TForm* form = loadShown(focusSkin(""));
    showActive(form);
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    EXPECT_EQ(dynamicAs<TEdit>(form->FindComponent(u"Edit3"))->value(props::Text), u"typed");

    widgets::destroyApplicationComponents(*Application());
    form = loadShown(focusSkin("  ActiveControl = Button2"));
    dynamicAs<TControl>(form->FindComponent(u"Button2"))->SetOnClick(TMethod{&countClick, nullptr});
    showActive(form);
    clicks = 0;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    // The style marks the focused button.
    const QImage focused = widgetNamed(form, u"Button2")->grab().toImage();
    widgetNamed(form, u"Edit4")->setFocus();
    EXPECT_NE(widgetNamed(form, u"Button2")->grab().toImage(), focused);
}

TEST_F(Window, AFormKeepsItsDesignedSizeHoweverSmall)
{
    for (const char* border : {"bsSizeable", "bsDialog", "bsNone"}) {
        SCOPED_TRACE(border);
        TForm* form = loadShown(std::string("object Form1: TForm\n  BorderStyle = ") + border +
                                "\n  ClientWidth = 24\n  ClientHeight = 10\nend\n");
        QSize size;
        EXPECT_FALSE(widgets::grabForm(*form, &size).isNull());
        EXPECT_EQ(size, QSize(24, 10));
        widgets::destroyApplicationComponents(*Application());
    }
}

TEST_F(Window, ConstraintsBoundTheWholeWindow)
{
    // The whole window at least 200 x 100 and at most 300 wide: its client area 192 x 73.
    TForm* form = loadShown(R"(object Form1: TForm
  Width = 120
  Height = 60
  Constraints.MinWidth = 200
  Constraints.MinHeight = 100
end
)");
    QSize size;
    widgets::grabForm(*form, &size);
    EXPECT_EQ(size, QSize(192, 73));
    widgets::destroyApplicationComponents(*Application());
    form = loadShown(R"(object Form1: TForm
  ClientWidth = 500
  ClientHeight = 60
  Constraints.MaxWidth = 300
end
)");
    widgets::grabForm(*form, &size);
    EXPECT_EQ(size, QSize(292, 60));
}

TEST_F(Window, TheDescriptionHasTheWindowThenMenuItemsThenControlsDepthFirst)
{
    TForm* form = loadShown(testsupport::LayoutSample);
    widgets::ShownForm shown;
    widgets::whileShownOffscreen(*form, [&] { shown = widgets::describeShownForm(*form); });
    EXPECT_EQ(shown.window.title, "Layout \"one\"");
    EXPECT_EQ(shown.window.client, QSize(240, 120)); // 248 x 166 less the frame, caption and menu bar
    EXPECT_EQ(shown.window.outer, QSize(248, 166));
    EXPECT_EQ(shown.window.state, "normal");
    QStringList paths;
    for (const auto& item : shown.items) paths << item.path;
    EXPECT_EQ(paths, (QStringList{"Form1.MainMenu1.File1", "Form1.MainMenu1.File1.Open1", "Form1.Edit1", "Form1.Button1",
                                  "Form1.Label1"}));
    ASSERT_EQ(shown.items.size(), 5u);
    const auto& file = shown.items[0];
    EXPECT_TRUE(file.visible);
    EXPECT_LT(file.bounds.bottom(), 0); // in the menu bar, above the client area
    EXPECT_FALSE(shown.items[1].visible || shown.items[1].enabled);
    const auto& edit = shown.items[2];
    EXPECT_EQ(edit.className, "TEdit");
    EXPECT_EQ(edit.bounds, QRect(20, 10, 100, 21));
    EXPECT_TRUE(edit.visible && edit.enabled && !edit.focus);
    EXPECT_EQ(edit.text, "say \"hi\"\nthere\\");
    EXPECT_EQ(edit.color, QColor(Qt::white));
    const auto& button = shown.items[3];
    EXPECT_TRUE(button.focus);
    EXPECT_EQ(button.font.pixelSize, 16);
    EXPECT_TRUE(button.font.italic && button.font.strikeout && !button.font.bold && !button.font.underline);
    EXPECT_EQ(button.font.family, QFontInfo(widgetNamed(form, u"Button1")->font()).family());
    EXPECT_EQ(button.text, "&Press");
    EXPECT_EQ(shown.items[4].bounds, QRect(130, 12, 40, 13));
    EXPECT_FALSE(shown.items[4].visible);
}

TEST_F(Window, AStoredScrollPositionIsKeptOnlyAsFarAsTheRangeAllows)
{
    // The designer stored the controls where it had scrolled them: Button1 was designed
    // at 10, 10 with the form scrolled by 100 to the right and 50 down.
    struct Case {
        const char* form;   // the form's own lines
        QPoint shown;       // where Button1 is shown
        QPoint positions;   // the scroll bars' positions then
    };
    const Case cases[] = {
        // Without AutoScroll the range is the bars' Range, none: opened unscrolled.
        {"", {10, 10}, {0, 0}},
        {"  HorzScrollBar.Range = 350\n", {-40, 10}, {50, 0}},
        // With it, the controls' far edge: 100 + (-90 + 500) = 510 across, 50 + (-40 + 50)
        // = 60 down, which a client of 300 x 200 allows to 210 and 0.
        {"  AutoScroll = True\n", {-90, 10}, {100, 0}},
        {"  AutoScroll = True\n  HorzScrollBar.Visible = False\n", {10, 10}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        TForm* form = loadShown(std::string("object Form1: TForm\n  ClientHeight = 200\n  ClientWidth = 300\n") + c.form +
                                R"(  HorzScrollBar.Position = 100
  VertScrollBar.Position = 50
  object Button1: TButton
    Left = -90
    Top = -40
    Width = 500
    Height = 50
  end
end
)");
        widgets::ShownForm shown;
        widgets::whileShownOffscreen(*form, [&] { shown = widgets::describeShownForm(*form); });
        ASSERT_EQ(shown.items.size(), 1u);
        EXPECT_EQ(shown.items[0].bounds, QRect(c.shown, QSize(500, 50)));
        EXPECT_EQ(QPoint(form->HorzScrollBar()->Position(), form->VertScrollBar()->Position()), c.positions);
        widgets::destroyApplicationComponents(*Application());
    }
}

TEST_F(Window, TheClickMessageShowsItsWholeTitleAndItsTextFromTheMargin)
{
    const String exeName = Application()->ExeName();
    Application()->SetExeName(u"/opt/a-program-with-a-rather-long-name-for-its-title.bin");
    const QString titleText = widgets::toQString(Application()->Title());
    QSize size;
    QPoint textAt;
    int leftMargin = -1;
    Driver driver;
    driver.then([] { return visibleMessageBox() != nullptr; },
                [&] {
                    QMessageBox* box = visibleMessageBox();
                    size = box->size();
                    leftMargin = box->layout()->contentsMargins().left();
                    for (QLabel* label : box->findChildren<QLabel*>())
                        if (label->text() == "Go Click") textAt = label->mapTo(box, QPoint());
                    box->buttons().constFirst()->click();
                });
    ShowMessage(u"Go Click");
    Application()->SetExeName(exeName);
    EXPECT_TRUE(driver.finished());
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_GE(size.width(), title.horizontalAdvance(titleText) + widgets::TitleBarControls);
    EXPECT_EQ(textAt.x(), leftMargin);
}

} // namespace
