// The inspector: a value typed or picked becomes one step of the history, a value the
// reader would refuse is refused with its message, and each type gets its editor.

#include "designertest.h"
#include "inspector.h"
#include "saving.h"

#include "formfile/objecttext.h"

#include "platform/stdctrls/stdctrls.h"

#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace designer;
using designertest::byName;

// Looks a row up by the exact text of its first column, at whatever depth it lies. The result is
// null when no row has that text and the first match when several do. The tests call it again
// after a refresh instead of keeping the pointer they had before.
QTreeWidgetItem* line(QTreeWidget* tree, const QString& name)
{
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.front();
}

TEST(Inspector, TakesTypedValuesAsStepsAndRefusesWhatTheReaderWould)
{
    auto d = designertest::openText(designertest::Sample);
    Inspector inspector;
    inspector.setDocument(d.get());
    std::vector<std::string> refused;
    // The messages are collected, not overwritten, so the later comparison with a list of one
    // message also shows that the accepted caption raised none.
    inspector.onValueRefused = [&](const std::string& message) { refused.push_back(message); };
    auto* button = platform::dynamicAs<TControl>(byName(*d, u"Button1"));
    d->select(button);
    // Here the selection is made after setDocument, so the inspector is refreshed before its rows
    // are read; the events tests select first and read the rows without a refresh.
    inspector.refresh();
    auto* tree = inspector.findChild<QTreeWidget*>("properties");
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* caption = line(tree, "Caption");
    ASSERT_NE(caption, nullptr);
    // The value column uses the notation of the form's text, so a string stands in quotes, and a
    // typed string needs them too: 'Go' with its quotes becomes the caption Go.
    EXPECT_EQ(caption->text(1), "'Press'");
    EXPECT_TRUE(caption->font(0).bold());
    caption->setText(1, "'Go'");
    EXPECT_EQ(button->Caption(), u"Go");
    inspector.refresh();
    line(tree, "Left")->setText(1, "ten");
    EXPECT_EQ(refused, std::vector<std::string>{"EReadError: Invalid property value"});
    EXPECT_EQ(button->Left(), 20);
    // The row is read only after a refresh, and must then show the control's own 20, not the
    // refused text.
    inspector.refresh();
    EXPECT_EQ(line(tree, "Left")->text(1), "20");
    // One undo must bring back the first caption and leave nothing more to undo; a step recorded
    // for the refused "ten" would show up here.
    d->undo();
    EXPECT_EQ(button->Caption(), u"Press");
    EXPECT_FALSE(d->canUndo());
}

TEST(Inspector, EditorsFollowTheType)
{
    auto d = designertest::openText(designertest::Sample);
    Inspector inspector;
    inspector.setDocument(d.get());
    d->select(byName(*d, u"Label1"));
    inspector.refresh();
    auto* tree = inspector.findChild<QTreeWidget*>("properties");
    // Asks the tree's delegate for the editor of a row's value column without starting an edit. A
    // row that is not there gives null. The widget returned belongs to the test, which deletes it
    // at the end.
    const auto editor = [&](const QString& name) -> QWidget* {
        QTreeWidgetItem* item = line(tree, name);
        if (!item) return nullptr;
        return tree->itemDelegate()->createEditor(tree->viewport(), QStyleOptionViewItem(),
                                                  tree->indexFromItem(item, 1));
    };
    // Gives the choices of a combo box in their order. Another kind of widget, or null, gives an
    // empty list, so a match with a filled list also proves that the editor is a combo box.
    const auto items = [](QWidget* w) {
        QStringList all;
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) all << combo->itemText(i);
        return all;
    };
    QWidget* align = editor("Align");
    EXPECT_EQ(items(align), (QStringList{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"}));
    QWidget* visible = editor("Visible");
    EXPECT_EQ(items(visible), (QStringList{"False", "True"}));
    // A reference lists the components of its class; none comes first.
    QWidget* focus = editor("FocusControl");
    // The empty first entry stands for no component. Label1, the component being edited, is not
    // among the choices.
    EXPECT_EQ(items(focus), (QStringList{"", "Form1", "Panel1", "Button1", "Edit1"}));
    // Colours: the named ones, and a number may be typed.
    auto* colour = qobject_cast<QComboBox*>(editor("Color"));
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(colour->isEditable());
    EXPECT_GE(colour->findText("clBtnFace"), 0);
    QWidget* left = editor("Left");
    // The cast gives null for a missing editor as well as for one of another kind, so the next
    // check is needed to tell that there is an editor at all.
    EXPECT_EQ(qobject_cast<QComboBox*>(left), nullptr);
    EXPECT_NE(left, nullptr);
    // The cast on colour lets the braced list have one element type. Deleting a widget also takes
    // it out of its parent, so the tree does not delete it a second time.
    for (QWidget* w : {align, visible, focus, static_cast<QWidget*>(colour), left}) delete w;
}

TEST(Inspector, TheEventsPageShowsTheHandlersThatTheFileNames)
{
    auto d = designertest::openText("object Form1: TForm\n  object Button1: TButton\n    OnClick = Button1Click\n  end\nend\n");
    d->select(byName(*d, u"Button1"));
    Inspector inspector;
    inspector.setDocument(d.get());
    auto* tree = inspector.findChild<QTreeWidget*>("events");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(line(tree, "OnClick"), nullptr);
    EXPECT_EQ(line(tree, "OnClick")->text(1), "Button1Click");
    // An event without a handler still has its row, with an empty value, which is where a name for
    // it can be typed.
    ASSERT_NE(line(tree, "OnEnter"), nullptr);
    EXPECT_EQ(line(tree, "OnEnter")->text(1), "");
    EXPECT_EQ(line(tree, "Caption"), nullptr); // properties are on the other page
}

} // namespace

namespace {

TEST(Inspector, HandlerNamesAreEditedAsIdentifiersOneStepEach)
{
    const std::string text = "object Form1: TForm\n  object Button1: TButton\n    OnClick = Button1Click\n  end\nend\n";
    auto d = designertest::openText(text);
    const std::string original = skinBytes(*d);
    d->select(byName(*d, u"Button1"));
    Inspector inspector;
    inspector.setDocument(d.get());
    std::string refused;
    inspector.onValueRefused = [&](const std::string& message) { refused = message; };
    auto* tree = inspector.findChild<QTreeWidget*>("events");
    ASSERT_NE(tree, nullptr);
    // A failed ASSERT leaves this lambda and not the test, so the event's name is added to the
    // message to tell which edit it was.
    const auto edit = [&](const char* event, const char* value) {
        ASSERT_NE(line(tree, event), nullptr) << event;
        // setText called from code works on a row that a user could not edit, so the flag is
        // checked on its own.
        ASSERT_TRUE(line(tree, event)->flags() & Qt::ItemIsEditable) << event;
        line(tree, event)->setText(1, value);
    };
    // Renamed, and a second one named: each one step, in the bytes written.
    edit("OnClick", "Pressed");
    edit("OnEnter", "Entered");
    const std::string saved = formfile::ObjectBinaryToText(skinBytes(*d));
    EXPECT_NE(saved.find("OnClick = Pressed"), std::string::npos) << saved;
    EXPECT_NE(saved.find("OnEnter = Entered"), std::string::npos) << saved;
    // Finding the new name does not prove that the old one went, so its absence is checked too.
    EXPECT_EQ(saved.find("Button1Click"), std::string::npos) << saved;
    inspector.refresh();
    EXPECT_EQ(line(tree, "OnClick")->text(1), "Pressed");
    // What is no identifier is refused with the reader's message, and nothing changes.
    const std::string before = skinBytes(*d);
    for (const char* bad : {"12", "'Pressed'", "Pressed Now", "[Pressed]"}) {
        // Clearing the message keeps the one from the round before from passing for this one, and
        // the refresh starts the round from the value in the document.
        refused.clear();
        inspector.refresh();
        edit("OnClick", bad);
        EXPECT_EQ(refused, "EReadError: Invalid property value") << bad;
        EXPECT_EQ(skinBytes(*d), before) << bad;
    }
    // Emptied, the handler goes.
    edit("OnEnter", "");
    // The search is for the event's name alone, so a line left with an empty value would fail as
    // well.
    EXPECT_EQ(formfile::ObjectBinaryToText(skinBytes(*d)).find("OnEnter"), std::string::npos);
    // Three edits were taken: OnClick renamed, OnEnter named, OnEnter emptied. Three undos must
    // therefore reach the first bytes; a step left by one of the four refused values would use up
    // an undo and fall short.
    d->undo();
    d->undo();
    d->undo();
    EXPECT_EQ(skinBytes(*d), original);

    // A new form keeps the handlers it is given too.
    Document blank;
    auto* button = blank.addComponent("TButton", nullptr, {8, 8, 0, 0});
    // The handler is given to the document directly, with no inspector in between.
    blank.assignHandler(*button, "OnClick", "Button1Click");
    EXPECT_NE(formfile::ObjectBinaryToText(skinBytes(blank)).find("OnClick = Button1Click"), std::string::npos);
}

} // namespace
