// The designer's model: the selection, moves and sizes, deletion, renaming and property
// values, each one step of the history, without a display.

#include "designertest.h"
#include "properties.h"
#include "saving.h"

#include "platform/core/exceptions.h"
#include "platform/forms/forms.h"
#include "platform/stdctrls/stdctrls.h"
#include "platform/text/ustring.h"

#include "skintext.h"

#include <fstream>

#include <gtest/gtest.h>

namespace {

using namespace designer;
using designertest::byName;
using designertest::openText;
using designertest::Sample;
using platform::dynamicAs;

// Looks the component up again at each call, so a check reads the placement as it stands after the
// latest step, undo or redo.
Placement at(Document& d, std::u16string_view name) { return placementOf(*byName(d, name)); }

// A value halfway between two multiples goes away from zero: 4 on 8 gives 8, 12 gives 16 and -4
// gives -8, while 3 and -3 fall to 0. A grid of 1 or 0 leaves the value alone.
TEST(Grid, SnapsToTheNearestMultiple)
{
    // The largest int has no multiple of 8 to round up to, as 2147483648 would overflow, so it is
    // expected back unchanged. The smallest int is a multiple of 8 already; it is spelled as a
    // subtraction because its positive digits do not fit an int.
    const struct {
        int value, grid, expected;
    } cases[] = {{0, 8, 0}, {3, 8, 0}, {4, 8, 8}, {12, 8, 16}, {-3, 8, 0}, {-4, 8, -8}, {-13, 8, -16},
                 {13, 1, 13}, {13, 0, 13}, {2147483647, 8, 2147483647}, {-2147483647 - 1, 8, -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(snapped(c.value, c.grid), c.expected) << c.value << " on " << c.grid;
}

TEST(Document, OpensWithTheFormSelectedAndTakesLibertiesOnlyWhenItMust)
{
    // A skin of carried classes only opens as the program opens it.
    LoadFailure failure;
    std::vector<std::string> liberties;
    // Passing the list of liberties lets the open report what it had to adapt; for this skin the
    // list must stay empty.
    auto strict = Document::open(designertest::writeSkin("object Form1: TForm\n  object Button1: TButton\n  end\nend\n"),
                                 failure, &liberties);
    ASSERT_TRUE(strict);
    EXPECT_TRUE(liberties.empty());
    EXPECT_EQ(strict->selection(), std::vector<TComponent*>{&strict->form()});
    EXPECT_FALSE(strict->modified());
    strict.reset();
    // A panel is not carried: the preview's stand-in shows it, and the liberty is told.
    auto lenient = Document::open(designertest::writeSkin(Sample), failure, &liberties);
    ASSERT_TRUE(lenient) << failure.text();
    EXPECT_EQ(lenient->form().Name(), u"Form1");
    ASSERT_FALSE(liberties.empty());
    EXPECT_EQ(liberties.front(), "Form1.Panel1: class TPanel is not carried; the preview palette's stands in");
}

/// A skin cut short inside its Caption record: no liberty reads it.
std::string cutSkin()
{
    // The second skin only supplies a fresh path; truncating replaces its bytes with the first 30
    // of the whole one. A signature of 4 bytes, then the class and the name at 6 bytes each with
    // their lengths, put the Caption record at 16, so the cut falls inside it.
    const std::string whole = testsupport::skinFromText("object Form1: TForm\n  Caption = 'abcdefgh'\nend\n");
    const std::string path = designertest::writeSkin("object Form1: TForm\nend\n");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, 30);
    return path;
}

TEST(Document, ReportsWhatTheReaderRefusesWithItsPlace)
{
    LoadFailure failure;
    EXPECT_FALSE(Document::open(cutSkin(), failure));
    // The text gives the exception's class and message, then the object, the property and the
    // offset where that property's record starts, not the offset where the bytes ran out.
    EXPECT_EQ(failure.text(), "EReadError: Stream read error [object Form1, property Caption, offset 16]");
    // The same failure object is used again, so its text must now speak of the missing file alone.
    // No reader ran, hence no object or offset.
    EXPECT_FALSE(Document::open("/no/such/skin.bin", failure));
    EXPECT_EQ(failure.text(), "/no/such/skin.bin: no such file");
}

TEST(Document, OpeningKeepsTheOpenFormsNameUntilTheNewOneLoads)
{
    // The first document stays alive through both opens, because the test is about two forms that
    // claim the same name at once.
    auto first = openText(Sample);
    LoadFailure failure;
    // A failed open leaves the open form as it was.
    EXPECT_FALSE(Document::open(cutSkin(), failure));
    EXPECT_EQ(first->form().Name(), u"Form1");
    // One that opens takes its own name, not a free one beside the open form's.
    auto second = Document::open(designertest::writeSkin(Sample), failure);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->form().Name(), u"Form1");
}

TEST(Document, TabGoesThroughTheComponentsInCreationOrderAndEscapeToTheHolder)
{
    auto d = openText(Sample);
    // Opening selects the form, so the first step lands on Panel1. The button comes right after
    // the panel that holds it, and the sixth step wraps from Timer1 round to the form.
    const std::vector<std::u16string> forward = {u"Panel1", u"Button1", u"Label1", u"Edit1", u"Timer1", u"Form1"};
    for (const auto& name : forward) {
        d->selectNext(true);
        EXPECT_EQ(d->current()->Name(), name);
    }
    // Backwards from the form wraps the other way, to the last component created.
    d->selectNext(false);
    EXPECT_EQ(d->current()->Name(), u"Timer1");
    d->select(byName(*d, u"Button1"));
    d->selectHolder();
    EXPECT_EQ(d->current()->Name(), u"Panel1");
    d->selectHolder();
    EXPECT_EQ(d->current(), &d->form());
    // The form has no holder within the document, so asking again leaves it selected.
    d->selectHolder();
    EXPECT_EQ(d->current(), &d->form());
    // A component that shows nothing is held by its owner.
    d->select(byName(*d, u"Timer1"));
    d->selectHolder();
    EXPECT_EQ(d->current(), &d->form());
}

TEST(Document, SelectAllTakesTheControlsBesideTheCurrentOne)
{
    auto d = openText(Sample);
    // Only the form's direct controls are taken: Button1 belongs to the panel, and Timer1 is not a
    // control.
    d->selectAll(); // the form current: its controls
    EXPECT_EQ(d->selection(),
              (std::vector<TComponent*>{byName(*d, u"Panel1"), byName(*d, u"Label1"), byName(*d, u"Edit1")}));
    // Button1 is the only control in Panel1, so the selection stays inside that panel instead of
    // widening to the form's controls.
    d->select(byName(*d, u"Button1"));
    d->selectAll();
    EXPECT_EQ(d->selection(), std::vector<TComponent*>{byName(*d, u"Button1")});
}

TEST(Document, ToggleKeepsTheFormOutOfASelectionOfOthers)
{
    auto d = openText(Sample);
    // The form is selected after opening, and this first toggle replaces it rather than joining
    // it. The order of toggling is then kept in the selection.
    d->toggle(byName(*d, u"Edit1"));
    d->toggle(byName(*d, u"Label1"));
    EXPECT_EQ(d->selection(), (std::vector<TComponent*>{byName(*d, u"Edit1"), byName(*d, u"Label1")}));
    d->toggle(byName(*d, u"Edit1"));
    // Taking the last component out falls back to the form, so the selection does not end up
    // empty.
    d->toggle(byName(*d, u"Label1"));
    EXPECT_EQ(d->selection(), std::vector<TComponent*>{&d->form()});
}

TEST(Document, MovesAndSizesAreOneStepEachAndUndoGivesTheValuesBack)
{
    auto d = openText(Sample);
    int changes = 0;
    // Counts the notifications. Two are expected by the time the move and the resize are done, so
    // selecting the components must not raise one.
    d->onChanged = [&] { ++changes; };
    d->setSelection({byName(*d, u"Edit1"), byName(*d, u"Timer1")});
    d->moveSelection(8, -3);
    EXPECT_EQ(at(*d, u"Edit1"), (Placement{68, 144, 121, 21}));
    EXPECT_EQ(at(*d, u"Timer1"), (Placement{308, 197, 0, 0}));
    EXPECT_TRUE(d->modified());
    // The width would be 121 - 200 = -79 and is held at 0, while the height grows from 21 to 22.
    // Undo must give back 121, which means the step keeps the old values and does not just
    // subtract the change.
    d->resizeSelection(-200, 1); // the timer has no size; the edit stops at 0
    EXPECT_EQ(at(*d, u"Edit1"), (Placement{68, 144, 0, 22}));
    EXPECT_EQ(changes, 2);
    d->undo();
    EXPECT_EQ(at(*d, u"Edit1"), (Placement{68, 144, 121, 21}));
    d->undo();
    EXPECT_EQ(at(*d, u"Edit1"), (Placement{60, 147, 121, 21}));
    EXPECT_EQ(at(*d, u"Timer1"), (Placement{300, 200, 0, 0}));
    // No step is left to undo, so the document is again in the state it was opened in.
    EXPECT_FALSE(d->modified());
    EXPECT_FALSE(d->canUndo());
    d->redo();
    EXPECT_EQ(at(*d, u"Timer1"), (Placement{308, 197, 0, 0}));
    EXPECT_TRUE(d->modified());
    // The form is never moved with its controls, and a move to where it is, is no step.
    d->setSelection({&d->form()});
    d->moveSelection(5, 5);
    EXPECT_EQ(d->form().Left(), 0);
    d->select(byName(*d, u"Edit1"));
    d->moveSelection(0, 0);
    // The undone resize can still be redone here. A step recorded by either of the two moves above
    // would have dropped it, so this shows that both left the history alone.
    EXPECT_TRUE(d->canRedo());
}

TEST(Document, SavedStateIsForgottenWhenTheStepsAfterItGo)
{
    auto d = openText(Sample);
    d->select(byName(*d, u"Edit1"));
    d->moveSelection(1, 0);
    d->markSaved();
    // Stepping back from the saved state counts as a modification too, although the document is
    // now as it was opened.
    d->undo();
    EXPECT_TRUE(d->modified());
    d->moveSelection(0, 1); // the saved state can no longer be reached
    // This returns to the opened state, which was not the one saved. The step that led to the
    // saved state was dropped when the new move was made, so no redo can clear the mark.
    d->undo();
    EXPECT_TRUE(d->modified());
}

TEST(Document, DeleteTakesWhatIsInsideAndUndoPutsEverythingBack)
{
    auto d = openText(Sample);
    TForm& form = d->form();
    // These pointers are used again after undo, so the test relies on the deleted objects being
    // kept by the step and put back, not built anew under the same names.
    auto* panel = dynamicAs<TWinControl>(byName(*d, u"Panel1"));
    auto* button = byName(*d, u"Button1");
    auto* edit = byName(*d, u"Edit1");
    auto* label = dynamicAs<platform::TLabel>(byName(*d, u"Label1"));
    const auto names = [&] {
        std::u16string all;
        for (int i = 0; i < form.ComponentCount(); ++i) all += form.Components(i)->Name() + u" ";
        return all;
    };
    const std::u16string before = names();
    // Button1 is not selected but goes with its panel. It is also the form's ActiveControl, and
    // Edit1 is the label's FocusControl, so both references must be cleared or they would point at
    // components no longer in the form.
    d->setSelection({panel, edit});
    d->deleteSelection();
    EXPECT_EQ(names(), u"Label1 Timer1 ");
    EXPECT_EQ(d->current(), &form);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(label->value(platform::props::FocusControl), nullptr);
    d->undo();
    // Compares the whole creation order, so components put back at the end of the list would fail
    // here.
    EXPECT_EQ(names(), before);
    EXPECT_EQ(dynamicAs<TControl>(button)->Parent(), panel);
    EXPECT_EQ(panel->Parent(), &form);
    EXPECT_EQ(form.Controls(0), panel); // back in its place among the form's controls
    EXPECT_EQ(form.ActiveControl(), button);
    EXPECT_EQ(label->value(platform::props::FocusControl), edit);
    EXPECT_EQ(d->selection(), (std::vector<TComponent*>{panel, edit})); // as before the deletion
    d->redo();
    EXPECT_EQ(names(), u"Label1 Timer1 ");
    EXPECT_EQ(d->current(), &form);
    d->undo();
    // A reference between two components deleted together comes back with them.
    d->setSelection({label, edit});
    d->deleteSelection();
    d->undo();
    EXPECT_EQ(label->value(platform::props::FocusControl), edit);
    // Destroying the document destroys what a done step keeps.
}

TEST(Document, RenameFollowsThePlatformsRule)
{
    auto d = openText(Sample);
    TComponent* edit = byName(*d, u"Edit1");
    // Names clash without regard to case, so label1 is refused because of Label1, and the message
    // repeats the spelling typed.
    const struct {
        std::u16string name;
        std::string message; // empty: accepted
    } cases[] = {{u"1st", "''1st'' is not a valid component name"},
                 {u"Name Box", "''Name Box'' is not a valid component name"},
                 {u"label1", "A component named label1 already exists"},
                 {u"NameBox", ""}};
    // The accepted name has to come last: after each refusal the edit is expected to be Edit1
    // still, and the single undo at the end takes back this one rename.
    for (const auto& c : cases) {
        if (c.message.empty()) {
            d->rename(*edit, c.name);
            EXPECT_EQ(edit->Name(), c.name);
            continue;
        }
        try {
            d->rename(*edit, c.name);
            ADD_FAILURE() << "accepted " << platform::toUtf8(c.name);
        } catch (const platform::EComponentError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(edit->Name(), u"Edit1");
    }
    d->undo();
    EXPECT_EQ(edit->Name(), u"Edit1");
    EXPECT_FALSE(d->canUndo()); // the refused names made no step
}

TEST(Properties, ValuesInTheRenderingsNotationAndBoldForTheChanged)
{
    auto d = openText(Sample);
    const auto lines = propertyLines(*byName(*d, u"Button1"), d->form());
    // Finds a line by its dotted path. A missing one fails the test and yields an empty line, so
    // the remaining checks still run.
    const auto line = [&](std::string_view path) {
        for (const PropertyLine& l : lines)
            if (l.path == path) return l;
        ADD_FAILURE() << "no line " << path;
        return PropertyLine{};
    };
    EXPECT_EQ(line("Caption").text, "'Press'");
    EXPECT_EQ(line("Left").text, "20");
    EXPECT_TRUE(line("Left").changed);
    // A property at its default still gets a line with its value; only the changed mark is
    // missing.
    EXPECT_EQ(line("Anchors").text, "[akLeft, akTop]");
    EXPECT_FALSE(line("Anchors").changed);
    EXPECT_EQ(line("Cursor").text, "crDefault");
    EXPECT_TRUE(line("Font").isObject);
    // Properties of the font follow as lines of their own, one level deeper than the button's.
    EXPECT_EQ(line("Font.Name").depth, 1);
    // With the last argument true the lines are the events, so each row must be of the method
    // kind.
    for (const PropertyLine& l : propertyLines(*byName(*d, u"Button1"), d->form(), true))
        EXPECT_EQ(l.row->kind(), platform::tkMethod) << l.path;
}

TEST(Properties, TypedValuesAreTakenOrRefusedAsTheReaderWould)
{
    auto d = openText(Sample);
    auto* button = byName(*d, u"Button1");
    // Enumerated values are expected as ordinals and sets as bit masks: akLeft is bit 0 and
    // akBottom bit 3, giving 0b1001. In a string, the doubled quote stands for one apostrophe and
    // #9 for a tab.
    const struct {
        std::string_view property, text;
        platform::PropValue expected; // monostate: refused with `message`
        std::string_view message;
    } cases[] = {
        {"Left", "42", std::int64_t{42}, {}},
        {"Left", "-7", std::int64_t{-7}, {}},
        {"Left", "4x", {}, "Invalid property value"},
        {"Left", "", {}, "Invalid property value"},
        {"Left", "'ten'", {}, "Invalid property value"},
        {"Cursor", "crHandPoint", std::int64_t{-21}, {}},
        {"Align", "alClient", std::int64_t{5}, {}},
        {"Align", "alNowhere", {}, "Invalid property value"},
        {"Visible", "False", std::int64_t{0}, {}},
        {"Anchors", "[akLeft, akBottom]", std::int64_t{0b1001}, {}},
        {"Anchors", "[]", std::int64_t{0}, {}},
        {"Anchors", "[akMiddle]", {}, "Invalid property value"},
        {"Caption", "'it''s'#9'done'", platform::String(u"it's\tdone"), {}},
        {"Caption", "'unclosed", {}, "Invalid property value"},
        {"PopupMenu", "Nothing1", {}, "Component Nothing1 not found"},
    };
    // The cases share one button and build on each other. After 42 and -7 are taken, each refused
    // Left must leave -7 in place.
    for (const auto& c : cases) {
        const platform::TPropInfo* row = button->ClassType().findProperty(c.property);
        ASSERT_NE(row, nullptr) << c.property;
        // Read before the attempt, so a refusal can be shown to leave the value untouched and not
        // half assigned.
        const platform::PropValue before = button->GetPropValue(*row);
        const std::string target = "Button1." + std::string(c.property);
        if (std::holds_alternative<std::monostate>(c.expected)) {
            try {
                d->assignProperty(*button, *row, target, std::string(c.text));
                ADD_FAILURE() << c.property << " took " << c.text;
            } catch (const formfile::Exception& e) {
                EXPECT_EQ(e.message(), c.message) << c.property << " = " << c.text;
            }
            EXPECT_EQ(button->GetPropValue(*row), before) << c.property << " = " << c.text;
            continue;
        }
        d->assignProperty(*button, *row, target, std::string(c.text));
        EXPECT_EQ(button->GetPropValue(*row), c.expected) << c.property << " = " << c.text;
    }
}

TEST(Properties, SettingIsOneStepAndTheWidgetlessFormFollows)
{
    auto d = openText(Sample);
    auto* button = dynamicAs<TControl>(byName(*d, u"Button1"));
    const platform::TPropInfo& caption = *button->ClassType().findProperty("Caption");
    d->setProperty(*button, caption, platform::String(u"Go"));
    EXPECT_EQ(button->Caption(), u"Go");
    // The row comes from the font's class and is set on the font object itself, yet the step joins
    // the same history as the button's caption.
    const platform::TPropInfo& height = *button->Font()->ClassType().findProperty("Height");
    d->setProperty(*button->Font(), height, std::int64_t{-20});
    EXPECT_EQ(button->Font()->Height(), -20);
    d->setProperty(*button, caption, platform::String(u"Go")); // the same value: no step
    // Takes back the font's height. Had setting the same caption made a step, this undo would have
    // removed that one and the height would still be -20.
    d->undo();
    EXPECT_NE(button->Font()->Height(), -20);
    d->undo();
    EXPECT_EQ(button->Caption(), u"Press");
    EXPECT_FALSE(d->canUndo());
}

} // namespace

namespace {

TEST(Palette, NewComponentsAreNamedAsThePlatformsDesignerNamesThem)
{
    // The name is the class without its T and a number free in the form. The form itself counts,
    // so another TForm would be Form2, while the first memo gets Memo1.
    auto d = openText(Sample);
    const struct {
        std::u16string_view className, expected;
    } cases[] = {{u"TButton", u"Button2"}, {u"TEdit", u"Edit2"}, {u"TMemo", u"Memo1"}, {u"TForm", u"Form2"}};
    for (const auto& c : cases) EXPECT_EQ(newComponentName(d->form(), c.className), c.expected);
    // Every entry of the palette makes a component of its class.
    for (const PaletteEntry& entry : palette()) {
        // A width and height of 0 leave the size to the component's class, and a null parent puts
        // a control on the form.
        TComponent* made = d->addComponent(entry.className, nullptr, {8, 16, 0, 0});
        ASSERT_NE(made, nullptr) << entry.className;
        EXPECT_EQ(platform::toUtf8(made->ClassType().className()), entry.className);
        // An entry's width also tells the kinds apart: it is above 0 exactly for classes that are
        // controls.
        EXPECT_EQ(dynamicAs<TControl>(made) != nullptr, entry.width > 0) << entry.className;
    }
    // An unknown class gives null instead of an exception.
    EXPECT_EQ(d->addComponent("TNoSuchThing", nullptr, {}), nullptr);
}

TEST(Palette, AddingIsOneStepThatUndoTakesAway)
{
    auto d = openText(Sample);
    auto* panel = dynamicAs<TWinControl>(byName(*d, u"Panel1"));
    ASSERT_TRUE(acceptsControls(*panel));
    // An edit is a control that can take the focus, but it does not hold others.
    EXPECT_FALSE(acceptsControls(*dynamicAs<TControl>(byName(*d, u"Edit1"))));
    // The position is counted within the panel. The zero size becomes the button's own 75 by 25,
    // as checked below.
    auto* button = dynamicAs<TControl>(d->addComponent("TButton", panel, {40, 72, 0, 0}));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), u"Button2");
    EXPECT_EQ(button->Caption(), u"Button2");
    EXPECT_EQ(button->Parent(), panel);
    EXPECT_EQ(placementOf(*button), (Placement{40, 72, 75, 25}));
    EXPECT_EQ(button->value(platform::props::TabOrder), 1); // after the panel's Button1
    EXPECT_EQ(d->current(), button);
    auto* timer = d->addComponent("TTimer", nullptr, {96, 8, 0, 0});
    EXPECT_EQ(placementOf(*timer), (Placement{96, 8, 0, 0}));
    // Two additions were made, so two undos are needed; the timer goes first, then the button.
    d->undo();
    d->undo();
    EXPECT_EQ(d->form().FindComponent(u"Button2"), nullptr);
    EXPECT_EQ(d->form().FindComponent(u"Timer2"), nullptr);
    EXPECT_EQ(d->current(), &d->form());
    EXPECT_FALSE(d->modified());
    d->redo();
    // The same object comes back, not a new one of that name: undoing an addition keeps the
    // component for redo, so the pointer stays valid.
    EXPECT_EQ(d->form().FindComponent(u"Button2"), button);
    EXPECT_EQ(button->Parent(), panel);
    EXPECT_EQ(d->current(), button); // selected again, as it was once added
    // An edit shows its name as its text.
    auto* edit = d->addComponent("TEdit", nullptr, {0, 0, 0, 0});
    EXPECT_EQ(edit->GetPropValue(*edit->ClassType().findProperty("Text")), platform::PropValue(platform::String(u"Edit2")));
}

} // namespace
