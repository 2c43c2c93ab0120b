// The canvas on the offscreen platform: the form's own widgets under a layer that takes
// the mouse and the keys, so that a click selects and a drag moves the components, whose
// widgets follow them.

#include "canvas.h"
#include "designertest.h"

#include "widgets/widgets.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace designer;
using designertest::byName;

/// Counts the mouse presses that reach a widget.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        // False lets the event go on to the widget, so counting does not change what is being
        // tested.
        return false;
    }
};

// Opens the sample skin in a shown canvas before each test. Input goes to the overlay, which is
// the canvas's focus proxy, while the points come from canvas->rectOf; the two must therefore
// share an origin. The placements that the tests expect, such as Button1 at 20, 30 and Edit1 at
// 60, 147, are those of the sample text.
class CanvasTest : public testing::Test {
protected:
    void SetUp() override
    {
        document = designertest::openText(designertest::Sample);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use document
        // and overlay unchecked.
        ASSERT_TRUE(document);
        canvas = std::make_unique<Canvas>();
        canvas->setDocument(document.get());
        canvas->show();
        overlay = canvas->focusProxy();
        ASSERT_NE(overlay, nullptr);
    }
    // The canvas was given a bare pointer to the document, so it has to go first.
    void TearDown() override { canvas.reset(); }

    QPoint centreOf(std::u16string_view name) { return canvas->rectOf(*byName(*document, name)).center(); }
    Placement placed(std::u16string_view name) { return placementOf(*byName(*document, name)); }
    void mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Qt reports the buttons held after the event: none on a release, the left one during a
        // press or a move. The button that caused the event is a separate argument, and a move has
        // none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, overlay->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, modifiers);
        QApplication::sendEvent(overlay, &event);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, from, modifiers);
        // The stop halfway makes each drag arrive as two moves, so the tests also show that
        // several moves add up to one change.
        mouse(QEvent::MouseMove, (from + to) / 2, modifiers);
        mouse(QEvent::MouseMove, to, modifiers);
        mouse(QEvent::MouseButtonRelease, to, modifiers);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(overlay, Qt::Key(key), modifiers); }

    std::unique_ptr<Document> document;
    std::unique_ptr<Canvas> canvas;
    QWidget* overlay = nullptr;
};

TEST_F(CanvasTest, FindsTheInnermostComponentUnderAPoint)
{
    const QRect panel = canvas->rectOf(*byName(*document, u"Panel1"));
    // The last case below lies three pixels up and left of this rectangle, on the backdrop, where
    // no component may be found.
    const QRect form = canvas->rectOf(document->form());
    const struct {
        QPoint at;
        const char16_t* expected; // null: none
    } cases[] = {{centreOf(u"Button1"), u"Button1"},
                 {panel.topLeft() + QPoint(3, 3), u"Panel1"},
                 {centreOf(u"Edit1"), u"Edit1"},
                 {centreOf(u"Timer1"), u"Timer1"},
                 {form.bottomRight() - QPoint(2, 2), u"Form1"},
                 {form.topLeft() - QPoint(3, 3), nullptr}};
    for (const auto& c : cases) {
        const TComponent* found = canvas->componentAt(c.at);
        if (!c.expected) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr) << platform::toUtf8(c.expected);
        EXPECT_EQ(found->Name(), c.expected);
    }
    // The timer's icon lies at its design position in the form's client area.
    EXPECT_EQ(canvas->rectOf(*byName(*document, u"Timer1")).topLeft(), form.topLeft() + QPoint(300, 200));
}

TEST_F(CanvasTest, TheFormShowsItsOwnColourOverTheBackdrop)
{
    // The form's widgets take their palette from what holds them: the canvas's backdrop
    // must not become the form's colour.
    const QImage shown = canvas->grab().toImage();
    const QRect edit = canvas->rectOf(*byName(*document, u"Edit1"));
    // Forty pixels right of Edit1 at mid-height has to be bare form; a control put there in the
    // sample would spoil the reading.
    const QColor form = shown.pixelColor(edit.right() + 40, edit.center().y());
    const QColor backdrop = shown.pixelColor(2, 2);
    EXPECT_NE(form, backdrop);
    // The inequality alone would pass for any wrong colour that differs from the backdrop; this
    // pins the form to the application palette's button colour.
    EXPECT_EQ(form, QApplication::palette().color(QPalette::Button)) << form.name().toStdString();
}

TEST_F(CanvasTest, AClickSelectsAndPressesNothing)
{
    QWidget* button = widgets::widgetOf(*platform::dynamicAs<TControl>(byName(*document, u"Button1")));
    ASSERT_NE(button, nullptr);
    PressCounter counter;
    // The filter sits on the real button, so it would see a press that got through the overlay. Qt
    // removes a filter object that is destroyed, so the counter may go before the button does.
    button->installEventFilter(&counter);
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, centreOf(u"Button1"));
    EXPECT_EQ(document->current()->Name(), u"Button1");
    EXPECT_EQ(counter.presses, 0);
    EXPECT_FALSE(document->modified()); // a click moves nothing
    // Shift toggles membership: this click adds Edit1 to Button1, and the next one, on the already
    // selected Button1, takes that out and leaves Edit1 alone.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::ShiftModifier, centreOf(u"Edit1"));
    EXPECT_EQ(document->selection().size(), 2u);
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::ShiftModifier, centreOf(u"Button1"));
    EXPECT_EQ(document->selection(), std::vector<TComponent*>{byName(*document, u"Edit1")});
}

TEST_F(CanvasTest, DragMovesOnTheGridAndTheWidgetFollows)
{
    const QPoint from = centreOf(u"Button1");
    drag(from, from + QPoint(13, 6));
    // The resulting position is snapped, not the distance: 20 + 13 = 33 goes to 32, whereas a
    // distance of 13 rounded to 16 would give 36. Halfway goes up, so 30 + 6 = 36 becomes 40.
    EXPECT_EQ(placed(u"Button1"), (Placement{snapped(20 + 13, DefaultGrid), snapped(30 + 6, DefaultGrid), 75, 25}));
    QWidget* widget = widgets::widgetOf(*platform::dynamicAs<TControl>(byName(*document, u"Button1")));
    // Written as plain numbers, so that an error in snapped() cannot hide on both sides of the
    // comparison. The widget's geometry is relative to its parent, as Left and Top are.
    EXPECT_EQ(widget->geometry(), QRect(32, 40, 75, 25));
    // Alt holds the grid off; the move is one step.
    drag(centreOf(u"Button1"), centreOf(u"Button1") + QPoint(-5, 3), Qt::AltModifier);
    // 32 - 5 = 27 and 40 + 3 = 43, neither of them a multiple of 8.
    EXPECT_EQ(placed(u"Button1"), (Placement{27, 43, 75, 25}));
    // One undo takes back a whole drag, although each drag sent two moves.
    document->undo();
    EXPECT_EQ(placed(u"Button1"), (Placement{32, 40, 75, 25}));
    document->undo();
    EXPECT_EQ(placed(u"Button1"), (Placement{20, 30, 75, 25}));
    EXPECT_EQ(widget->geometry(), QRect(20, 30, 75, 25));
}

TEST_F(CanvasTest, HandlesResizeAndNonVisualComponentsMove)
{
    // Selects Edit1 first; the drags that follow start on the handles of the selection.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, centreOf(u"Edit1"));
    const QRect edit = canvas->rectOf(*byName(*document, u"Edit1"));
    // The bottom-right handle sits on the corner; the right edge lands on the grid.
    const QPoint corner(edit.right() + 1, edit.bottom() + 1);
    drag(corner, corner + QPoint(20, 0));
    // The edges are snapped, and the size follows from them. The right edge, 60 + 121 + 20 = 201,
    // goes to 200, which makes the width 140; the bottom edge, 147 + 21 = 168, is on the grid
    // already, so the height stays 21.
    EXPECT_EQ(placed(u"Edit1"), (Placement{60, 147, snapped(60 + 121 + 20, 8) - 60, snapped(147 + 21, 8) - 147}));
    // The left handle moves the left edge and keeps the right one.
    const QRect grown = canvas->rectOf(*byName(*document, u"Edit1"));
    // Taken after the first resize, so the width here is 140. Moving the left edge from 60 to 50
    // must make it 150, with the right edge still at 200.
    const Placement before = placed(u"Edit1");
    drag(QPoint(grown.left(), grown.center().y()), QPoint(grown.left() - 10, grown.center().y()), Qt::AltModifier);
    EXPECT_EQ(placed(u"Edit1"), (Placement{50, 147, before.width + 10, before.height}));
    drag(centreOf(u"Timer1"), centreOf(u"Timer1") + QPoint(16, 16));
    // 316 lies halfway between two grid lines and goes up to 320; 216 is on the grid. A component
    // without a visual size keeps 0 for width and height.
    EXPECT_EQ(placed(u"Timer1"), (Placement{snapped(300 + 16, 8), snapped(200 + 16, 8), 0, 0}));
}

TEST_F(CanvasTest, ABandOnTheFormSelectsTheControlsItTouches)
{
    const QRect label = canvas->rectOf(*byName(*document, u"Label1"));
    const QRect edit = canvas->rectOf(*byName(*document, u"Edit1"));
    // The band starts on bare form above and left of the label and reaches just five pixels into
    // Edit1 from its left edge: touching a control is enough, enclosing it is not required.
    drag(label.topLeft() - QPoint(4, 6), QPoint(edit.left() + 5, edit.bottom() + 3));
    EXPECT_EQ(document->selection(), (std::vector<TComponent*>{byName(*document, u"Label1"), byName(*document, u"Edit1")}));
    EXPECT_FALSE(document->modified());
}

TEST_F(CanvasTest, KeysSelectMoveResizeAndDelete)
{
    key(Qt::Key_Tab);
    EXPECT_EQ(document->current()->Name(), u"Panel1");
    // Three more steps lead from Panel1 to Edit1. The order is that of the sample, so adding a
    // component there can shift where these land.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(document->current()->Name(), u"Edit1");
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_Up, Qt::ControlModifier);
    // Control with an arrow moves by one pixel, off the grid: 60 to 61 and 147 to 146.
    EXPECT_EQ(placed(u"Edit1"), (Placement{61, 146, 121, 21}));
    key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    // With Shift added the step is a grid width, but the result is not snapped: 146 + 8 = 154.
    EXPECT_EQ(placed(u"Edit1"), (Placement{61, 154, 121, 21}));
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Up, Qt::ShiftModifier);
    // Shift alone resizes by one pixel and leaves the position: width 121 to 122, height 21 to 20.
    EXPECT_EQ(placed(u"Edit1"), (Placement{61, 154, 122, 20}));
    // Qt delivers Shift+Tab as the Backtab key with Shift held, so the test sends that pair.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(document->current()->Name(), u"Label1");
    key(Qt::Key_Tab);
    key(Qt::Key_Delete);
    EXPECT_EQ(document->form().FindComponent(u"Edit1"), nullptr);
    EXPECT_EQ(document->current(), &document->form());
    document->undo();
    // Looked up by name again, since a pointer taken before the deletion need not refer to the
    // restored component.
    EXPECT_NE(document->form().FindComponent(u"Edit1"), nullptr);
    document->select(byName(*document, u"Button1"));
    key(Qt::Key_Escape);
    // With no class picked for placing, Escape moves the selection up to the parent.
    EXPECT_EQ(document->current()->Name(), u"Panel1");
}

TEST_F(CanvasTest, APickedClassIsPlacedWhereTheClickIsInsideTheContainer)
{
    // This flag hides the fixture's placed() for the rest of the test, which is why the position
    // is read through placementOf below.
    bool placed = false;
    canvas->onPlaced = [&] { placed = true; };
    canvas->setPlacing("TButton");
    const QRect panel = canvas->rectOf(*byName(*document, u"Panel1"));
    // Over the panel's button the panel, a container, takes the new one.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, panel.topLeft() + QPoint(101, 83));
    EXPECT_TRUE(placed);
    // A pick serves for one placement; a further click would select again.
    EXPECT_TRUE(canvas->placing().empty());
    auto* button = platform::dynamicAs<TControl>(document->current());
    ASSERT_NE(button, nullptr);
    // The sample already has a Button1, so the new button gets the next free number.
    EXPECT_EQ(button->Name(), u"Button2");
    EXPECT_EQ(button->Parent(), byName(*document, u"Panel1"));
    // Turns the click from canvas coordinates into the panel's client coordinates, in which Left
    // and Top count, by subtracting where the client area starts on the canvas.
    const QPoint inside = panel.topLeft() + QPoint(101, 83) - widgets::clientWidgetOf(*button->Parent())->mapTo(canvas.get(), QPoint(0, 0));
    EXPECT_EQ(placementOf(*button), (Placement{snapped(inside.x(), 8), snapped(inside.y(), 8), 75, 25}));
    // Escape takes a pick back without placing anything.
    canvas->setPlacing("TLabel");
    key(Qt::Key_Escape);
    EXPECT_TRUE(canvas->placing().empty());
    // While a class is picked, Escape gives up the pick alone: the selection stays on the button
    // instead of climbing to its parent.
    EXPECT_EQ(document->current(), button);
}

} // namespace

namespace {

TEST_F(CanvasTest, ADropOverAnotherContainerMakesItTheParent)
{
    auto* panel = platform::dynamicAs<TWinControl>(byName(*document, u"Panel1"));
    auto* edit = platform::dynamicAs<TControl>(byName(*document, u"Edit1"));
    const QRect panelRect = canvas->rectOf(*panel);
    // Edit1 dropped on the panel's empty lower right: inside it, on its grid.
    drag(centreOf(u"Edit1"), panelRect.bottomRight() - QPoint(60, 20));
    ASSERT_EQ(edit->Parent(), panel);
    // Left and Top count from the new parent, so this checks the panel's own grid, not the form's.
    EXPECT_EQ(edit->Left() % DefaultGrid, 0);
    EXPECT_EQ(edit->Top() % DefaultGrid, 0);
    EXPECT_TRUE(panelRect.intersects(canvas->rectOf(*edit))) << "the widget went with it";
    EXPECT_EQ(canvas->dropTarget(panelRect.center()), panel);
    // One step: undo puts it back on the form where it was.
    document->undo();
    // The pointer from before the drag is still good here: changing the parent and undoing it keep
    // the same component.
    EXPECT_EQ(edit->Parent(), &document->form());
    EXPECT_EQ(placed(u"Edit1"), (Placement{60, 147, 121, 21}));
    // A button is no container: Edit1 dropped on it stays beside it, in the panel's
    // client area only when dropped there.
    drag(centreOf(u"Button1"), centreOf(u"Edit1"));
    // Edit1 cannot hold controls, so its container, the form, takes the button out of the panel.
    EXPECT_EQ(platform::dynamicAs<TControl>(byName(*document, u"Button1"))->Parent(), &document->form());
    drag(centreOf(u"Edit1"), centreOf(u"Edit1") + QPoint(0, 24));
    EXPECT_EQ(edit->Parent(), &document->form());
}

TEST(CanvasHidden, HiddenControlsAreShownToBeWorkedOn)
{
    auto document = designertest::openText("object Form1: TForm\n  ClientHeight = 100\n  ClientWidth = 200\n"
                                           "  object Button1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n"
                                           "    Height = 25\n    Visible = False\n  end\nend\n");
    Canvas canvas;
    canvas.setDocument(document.get());
    canvas.show();
    auto* button = platform::dynamicAs<TControl>(byName(*document, u"Button1"));
    // The property must stay False: the canvas shows the widget without altering the value that
    // belongs to the skin.
    ASSERT_FALSE(button->Visible());
    EXPECT_TRUE(widgets::widgetOf(*button)->isVisible());
    EXPECT_EQ(canvas.componentAt(canvas.rectOf(*button).center()), button);
    // A change that has the widget follow its values keeps it shown.
    document->select(button);
    document->moveSelection(8, 0);
    EXPECT_TRUE(widgets::widgetOf(*button)->isVisible());
    // Detaches the canvas while the document still exists, as this test has no fixture to do the
    // taking down.
    canvas.setDocument(nullptr);
}

} // namespace
