// Menus on Qt: the main menu as the form's menu bar, items as actions with their
// captions, shortcuts, marks, groups, separators and states; popup menus; timers.

#include "widgettest.h"

#include "platform/extctrls/extctrls.h"
#include "platform/menus/menus.h"
#include "widgets/widgets.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace {

using namespace widgettest;
using namespace platform;

// Checks the Qt side of menus and timers against the components behind them. The tests load this
// one skin text, reach the QMenuBar, QMenu or QTimer through the widgets functions, then compare
// actions with items both as loaded and after later changes. Expected positions and counts rest on
// this text: File holds four items, View three, and Small and Large share GroupIndex 1. Adding or
// reordering an item here therefore shifts indices and totals in several tests.
constexpr std::string_view MenuSkin = R"(object Form1: TForm
  ClientHeight = 100
  ClientWidth = 300
  Menu = MainMenu1
  object Button1: TButton
    Caption = 'With a menu'
    PopupMenu = PopupMenu1
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Hidden1: TMenuItem
        Caption = 'Hidden'
        Visible = False
      end
      object Off1: TMenuItem
        Caption = 'Off'
        Enabled = False
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object Small1: TMenuItem
        Caption = 'Small'
        Checked = True
        GroupIndex = 1
        RadioItem = True
      end
      object Large1: TMenuItem
        Caption = 'Large'
        GroupIndex = 1
        RadioItem = True
      end
      object Grid1: TMenuItem
        Caption = 'Grid'
        ShortCut = 41025
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object Copy1: TMenuItem
      Caption = '&Copy'
    end
  end
  object Timer1: TTimer
    Interval = 250
  end
end
)";

// A separator is written as "-" because its action's own text is empty. That also matches the
// item's Caption of '-', so the result can be compared directly with a list of captions.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

class Menus : public WidgetTest {};

TEST_F(Menus, TheMainMenuIsTheFormsMenuBarWithItsItemsAsActions)
{
    TForm* form = loadShown(MenuSkin);
    QMenuBar* bar = widgets::menuBarOf(*form);
    ASSERT_NE(bar, nullptr);
    // The sizes are asserted, not just expected, since the indexing that follows would run past a
    // shorter list.
    ASSERT_EQ(texts(bar->actions()), QStringList({"&File", "&View"}));

    QMenu* file = bar->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    // A copy of the list, taken once. The QAction pointers in it stay the same when an item's
    // properties change, but an item added later is not in it.
    const QList<QAction*> items = file->actions();
    ASSERT_EQ(texts(items), QStringList({"&Open...", "-", "Hidden", "Off"}));
    // 16463 is 0x404F: 0x4000 for Ctrl plus 0x4F, the code of 'O'.
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[1]->text(), QString()); // a separator with text is drawn as a labelled section
    EXPECT_FALSE(items[2]->isVisible());
    EXPECT_FALSE(items[3]->isEnabled());

    const QList<QAction*> view = bar->actions()[1]->menu()->actions();
    ASSERT_EQ(view.size(), 3);
    EXPECT_TRUE(view[0]->isChecked());
    EXPECT_FALSE(view[1]->isChecked());
    // Without this check the comparison below would also pass if neither action had a group.
    ASSERT_NE(view[0]->actionGroup(), nullptr);
    EXPECT_EQ(view[0]->actionGroup(), view[1]->actionGroup());
    EXPECT_EQ(view[2]->actionGroup(), nullptr);
    // 41025 is 0xA041: 0x8000 for Alt, 0x2000 for Shift and 0x41 for 'A'.
    EXPECT_EQ(view[2]->shortcut(), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_A));

    // Later changes reach the actions: a caption, a mark, a new item.
    auto* open = dynamicAs<TMenuItem>(form->FindComponent(u"Open1"));
    open->setValue(props::menu::Caption, String(u"&Open again"));
    open->setValue(props::menu::Checked, true);
    // Read through the list taken before the change, so the existing action must have been updated
    // in place, not replaced by a new one.
    EXPECT_EQ(items[0]->text(), "&Open again");
    EXPECT_TRUE(items[0]->isChecked());
    auto* added = new TMenuItem(form);
    added->setValue(props::menu::Caption, String(u"Added"));
    dynamicAs<TMenuItem>(form->FindComponent(u"File1"))->Add(added);
    // Asks the menu again, because the earlier list cannot show the new action.
    EXPECT_EQ(texts(file->actions()).last(), "Added");
}

TEST_F(Menus, AClickOnAnItemWithoutAutoCheckLeavesItsMarkToTheItem)
{
    TForm* form = loadShown(MenuSkin);
    const QList<QAction*> view = widgets::menuBarOf(*form)->actions()[1]->menu()->actions();
    // Left to itself, Qt would check a triggered checkable action and, in an exclusive group,
    // uncheck Small. The marks must instead stay as the items have them.
    view[1]->trigger();
    EXPECT_TRUE(view[0]->isChecked());
    EXPECT_FALSE(view[1]->isChecked());
    EXPECT_FALSE(dynamicAs<TMenuItem>(form->FindComponent(u"Large1"))->Checked());
}

TEST_F(Menus, APopupMenuShowsItsItemsAndTimersTickOnlyWithAHandler)
{
    TForm* form = loadShown(MenuSkin);
    QMenu* popup = widgets::menuOf(*dynamicAs<TPopupMenu>(form->FindComponent(u"PopupMenu1")));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(texts(popup->actions()), QStringList({"&Copy"}));

    auto* timer = dynamicAs<TTimer>(form->FindComponent(u"Timer1"));
    QTimer* qtimer = widgets::timerOf(*timer);
    ASSERT_NE(qtimer, nullptr);
    EXPECT_EQ(qtimer->interval(), 250);
    EXPECT_FALSE(qtimer->isActive()); // no handler: a skin cannot give one
    // Static so that the lambdas can use it without a capture; only a captureless lambda converts
    // to a plain function pointer.
    static int ticks = 0;
    timer->setValue(props::timer::OnTimer, TMethod{[](const void*, TObject*) { ++ticks; }, nullptr});
    EXPECT_TRUE(qtimer->isActive());
    // Shortened while the timer runs, so the new interval must reach a QTimer that is already
    // active. Two ticks show that it repeats.
    timer->setValue(props::timer::Interval, 10u);
    EXPECT_TRUE(waitFor([] { return ticks >= 2; }));
    timer->setValue(props::timer::Enabled, false);
    EXPECT_FALSE(qtimer->isActive());
}

TEST_F(Menus, ItemsAddedMovedAndRemovedKeepTheActionsInTheItemsOrder)
{
    TForm* form = loadShown(MenuSkin);
    auto* file = dynamicAs<TMenuItem>(form->FindComponent(u"File1"));
    QMenu* menu = widgets::menuBarOf(*form)->actions()[0]->menu();
    // Makes an item that is in no menu yet; the caller places it with Insert or Add.
    const auto item = [&](const char16_t* caption) {
        auto* made = new TMenuItem(form);
        made->setValue(props::menu::Caption, String(caption));
        return made;
    };
    // Reads the items afresh at each call, giving the order the actions must follow.
    const auto captions = [&] {
        QStringList out;
        for (int i = 0; i < file->Count(); ++i) out << QString::fromStdU16String(file->Items(i)->Caption());
        return out;
    };
    file->Insert(0, item(u"First"));
    file->Insert(3, item(u"Middle"));
    file->Add(item(u"Last"));
    EXPECT_EQ(texts(menu->actions()), captions());
    EXPECT_EQ(texts(menu->actions()), QStringList({"First", "&Open...", "-", "Middle", "Hidden", "Off", "Last"}));
    // An item moved to another place, one taken out, one moved from another menu.
    file->Insert(1, file->Items(5));
    // Off has just moved from 5 to 1, which pushes Middle from 3 to 4, so Middle is the one taken
    // out.
    file->Remove(file->Items(4));
    auto* view = dynamicAs<TMenuItem>(form->FindComponent(u"View1"));
    file->Insert(2, view->Items(2));
    EXPECT_EQ(texts(menu->actions()), QStringList({"First", "Off", "Grid", "&Open...", "-", "Hidden", "Last"}));
    EXPECT_EQ(texts(widgets::menuBarOf(*form)->actions()[1]->menu()->actions()), QStringList({"Small", "Large"}));
    // A radio item that moves in joins the group of its new siblings' index.
    auto* small = view->Items(0);
    // Adding Small here also takes it out of View. Its index then changes from 1 to 3, after the
    // move.
    file->Add(small);
    small->setValue(props::menu::GroupIndex, 3);
    auto* radio = item(u"Radio");
    radio->setValue(props::menu::RadioItem, true);
    radio->setValue(props::menu::GroupIndex, 3);
    file->Add(radio);
    const QList<QAction*> actions = menu->actions();
    // The seven actions from before plus Small at 7 and Radio at 8.
    ASSERT_EQ(actions.size(), 9);
    ASSERT_NE(actions[7]->actionGroup(), nullptr);
    EXPECT_EQ(actions[7]->actionGroup(), actions[8]->actionGroup());
}

TEST_F(Menus, AFormWithThousandsOfItemsInASubMenuGoes)
{
    // Taken down item by item, each removal used to fill the whole menu anew.
    TForm* form = loadShown(MenuSkin);
    auto* file = dynamicAs<TMenuItem>(form->FindComponent(u"File1"));
    for (int i = 0; i < 5000; ++i) {
        auto* added = new TMenuItem(form);
        added->setValue(props::menu::Caption, String(u"Item"));
        file->Add(added);
    }
    QMenu* menu = widgets::menuBarOf(*form)->actions()[0]->menu();
    // 5000 added items plus the four of the skin.
    EXPECT_EQ(menu->actions().size(), 5004);
    // Index 4 is the first added item each time, since those behind it move up. The skin's four
    // stay, and 5004 - 2000 leaves 3004.
    for (int i = 0; i < 2000; ++i) TComponent::Free(file->Items(4));
    EXPECT_EQ(menu->actions().size(), 3004);
    // A QPointer turns null when its object is destroyed, so it can be tested after the form is
    // freed, which still has 3000 added items to take down.
    const QPointer<QMenu> watched(menu);
    TComponent::Free(form);
    EXPECT_TRUE(watched.isNull());
}

} // namespace

TEST_F(Menus, TheMenuBarHasTheSystemsColoursNotTheForms)
{
    std::string skin(MenuSkin);
    // Puts the property right after the first line, "object Form1: TForm", so that it belongs to
    // the form and not to a component inside it.
    skin.insert(skin.find('\n') + 1, "  Color = clNavy\n");
    TForm* form = loadShown(skin);
    QMenuBar* bar = widgets::menuBarOf(*form);
    ASSERT_NE(bar, nullptr);
    // clNavy is RGB 0, 0, 128.
    EXPECT_NE(bar->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(bar->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}
