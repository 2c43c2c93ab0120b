// The Edit menu's commands on the model: copy and paste as text, Bring to Front and Send
// to Back, Align and Size, and re-parenting; each one step, checked in the bytes written.

#include "designertest.h"
#include "saving.h"

#include "platform/controls/controls.h"
#include "platform/text/ustring.h"

#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;
using designertest::byName;
using designertest::openText;
using designertest::Sample;
using platform::dynamicAs;
using platform::TControl;

/// The text rendering of what the document would save, with LF line ends.
std::string savedText(Document& d)
{
    std::string text = formfile::ObjectBinaryToText(skinBytes(d));
    std::erase(text, '\r');
    return text;
}

/// The names of a container's controls, in their order.
std::vector<std::u16string> controlNames(const TWinControl& parent)
{
    std::vector<std::u16string> names;
    for (int i = 0; i < parent.ControlCount(); ++i) names.push_back(parent.Controls(i)->Name());
    return names;
}

TEST(Clipboard, CopyGivesTheRenderingAndPastingItBackAddsRenamedCopies)
{
    auto d = openText(Sample);
    const std::string original = skinBytes(*d);
    // The panel with the button inside it, once, though both are selected.
    d->setSelection({byName(*d, u"Panel1"), byName(*d, u"Button1")});
    const std::string copied = d->selectionText();
    EXPECT_EQ(copied, "object Panel1: TPanel\n  Left = 10\n  Top = 10\n  Width = 200\n  Height = 120\n  TabOrder = 0\n"
                      "  object Button1: TButton\n    Left = 20\n    Top = 30\n    Width = 75\n    Height = 25\n"
                      "    Caption = 'Press'\n    TabOrder = 0\n  end\nend\n");
    d->select(&d->form());
    EXPECT_EQ(d->selectionText(), "") << "the form is not copied";

    d->select(byName(*d, u"Edit1"));
    const std::vector<TComponent*> pasted = d->paste(copied);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0]->Name(), u"Panel2");
    EXPECT_EQ(pasted[1]->Name(), u"Button2");
    EXPECT_EQ(d->selection(), std::vector<TComponent*>{pasted[0]});
    // Beside the control that was current, the button still inside its panel.
    EXPECT_EQ(static_cast<TControl*>(pasted[0])->Parent(), &d->form());
    EXPECT_EQ(static_cast<TControl*>(pasted[1])->Parent(), pasted[0]);
    const std::string text = savedText(*d);
    EXPECT_NE(text.find("  object Panel2: TPanel\n    Left = 10\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    object Button2: TButton\n      Left = 20\n"), std::string::npos) << text;
    d->undo();
    EXPECT_EQ(skinBytes(*d), original);
    EXPECT_EQ(d->form().FindComponent(u"Panel2"), nullptr);
    d->redo();
    EXPECT_EQ(savedText(*d), text);
}

TEST(Clipboard, PastedTextKeepsItsReferencesAndGoesIntoTheSelectedContainer)
{
    auto d = openText(Sample);
    d->select(byName(*d, u"Panel1"));
    // Written by a person: free names are kept, a taken one (Timer1) gets the next.
    const auto pasted = d->paste("object Caption9: TLabel\n  Left = 4\n  Top = 8\n  FocusControl = Field9\nend\n"
                                 "object Field9: TEdit\n  Left = 40\n  Top = 8\nend\n"
                                 "object Timer1: TTimer\n  Left = 96\n  Top = 32\nend\n");
    ASSERT_EQ(pasted.size(), 3u);
    auto* label = dynamicAs<TControl>(byName(*d, u"Caption9"));
    auto* edit = dynamicAs<TControl>(byName(*d, u"Field9"));
    ASSERT_TRUE(label && edit);
    EXPECT_EQ(pasted[2]->Name(), u"Timer2");
    EXPECT_EQ(label->Parent(), byName(*d, u"Panel1"));
    EXPECT_EQ(edit->Parent(), byName(*d, u"Panel1"));
    EXPECT_EQ(placementOf(*pasted[2]), (Placement{96, 32, 0, 0}));
    const std::string text = savedText(*d);
    EXPECT_NE(text.find("FocusControl = Field9"), std::string::npos) << text;
    EXPECT_EQ(d->selection().size(), 3u);
}

TEST(Clipboard, TextThatIsNoComponentIsRefusedWithTheCompilersMessage)
{
    auto d = openText(Sample);
    const std::string original = skinBytes(*d);
    // A fault inside an object is told at its line and column of the text pasted, as a
    // compile of that object alone tells it; other text fails too, and nothing changes.
    const struct {
        const char* text;
        bool asAlone;
    } cases[] = {{"object Button9: TButton\n  Left = =\nend\n", true},
                 {"object Button9: TButton\n  Caption = 'open\nend\n", true},
                 {"just some words", false},
                 {"object Button9: TButton\n", false}};
    for (const auto& c : cases) {
        std::string alone;
        try {
            formfile::ObjectTextToBinary(c.text);
        } catch (const formfile::ECompileError& e) {
            alone = e.message();
        }
        try {
            d->paste(c.text);
            ADD_FAILURE() << "taken: " << c.text;
        } catch (const formfile::ECompileError& e) {
            if (c.asAlone) {
                EXPECT_EQ(e.message(), alone);
            }
            EXPECT_EQ(e.message().rfind("line ", 0), 0u) << e.message();
        }
        EXPECT_EQ(skinBytes(*d), original) << c.text;
        EXPECT_FALSE(d->canUndo());
    }
}

TEST(Order, BringToFrontAndSendToBackMoveTheRecordsAndUndoGivesTheFileBack)
{
    auto d = openText(Sample);
    const std::string original = skinBytes(*d);
    const auto objects = [&] {
        std::string text = savedText(*d), order;
        for (std::size_t at = text.find("object "); at != std::string::npos; at = text.find("object ", at + 1))
            order += text.substr(at + 7, text.find(':', at) - at - 7) + " ";
        return order;
    };
    d->select(byName(*d, u"Edit1"));
    d->reorderSelection(false);
    EXPECT_EQ(objects(), "Form1 Edit1 Panel1 Button1 Label1 Timer1 ");
    EXPECT_EQ(controlNames(d->form()), (std::vector<std::u16string>{u"Edit1", u"Panel1", u"Label1"}));
    d->select(byName(*d, u"Panel1"));
    d->reorderSelection(true);
    EXPECT_EQ(objects(), "Form1 Edit1 Label1 Timer1 Panel1 Button1 ");
    EXPECT_EQ(controlNames(d->form()), (std::vector<std::u16string>{u"Edit1", u"Label1", u"Panel1"}));
    // Tab follows the creation order: the panel, then the button inside it, come last.
    d->select(byName(*d, u"Timer1"));
    d->selectNext(true);
    EXPECT_EQ(d->current()->Name(), u"Panel1");
    d->undo();
    d->undo();
    EXPECT_EQ(skinBytes(*d), original);
    EXPECT_EQ(controlNames(d->form()), (std::vector<std::u16string>{u"Panel1", u"Label1", u"Edit1"}));
}

TEST(Align, LinesTheSelectionUpWithTheFirstSelected)
{
    // Label1 is at 10, 150, 40 x 13; Edit1 at 60, 147, 121 x 21.
    const struct {
        Alignment how;
        Placement edit;
    } cases[] = {
        {Alignment::Lefts, {10, 147, 121, 21}},          {Alignment::Tops, {60, 150, 121, 21}},
        {Alignment::Rights, {-71, 147, 121, 21}},        {Alignment::Bottoms, {60, 142, 121, 21}},
        {Alignment::HorizontalCentres, {-30, 147, 121, 21}}, {Alignment::VerticalCentres, {60, 146, 121, 21}},
        {Alignment::SameWidth, {60, 147, 40, 21}},       {Alignment::SameHeight, {60, 147, 121, 13}},
    };
    auto d = openText(Sample);
    const std::string original = skinBytes(*d);
    for (const auto& c : cases) {
        d->setSelection({byName(*d, u"Label1"), byName(*d, u"Edit1")});
        d->alignSelection(c.how);
        EXPECT_EQ(placementOf(*byName(*d, u"Edit1")), c.edit) << static_cast<int>(c.how);
        EXPECT_EQ(placementOf(*byName(*d, u"Label1")), (Placement{10, 150, 40, 13}));
        d->undo();
        EXPECT_EQ(skinBytes(*d), original);
    }
    // One selected has nothing to line up with.
    d->select(byName(*d, u"Edit1"));
    d->alignSelection(Alignment::Lefts);
    EXPECT_FALSE(d->canUndo());
}

TEST(Reparent, AControlDroppedIntoAContainerMovesItsRecordThere)
{
    auto d = openText(Sample);
    const std::string original = skinBytes(*d);
    auto* panel = dynamicAs<TWinControl>(byName(*d, u"Panel1"));
    auto* edit = byName(*d, u"Edit1");
    d->select(edit);
    ASSERT_TRUE(d->reparentSelection(*panel, {{edit, {8, 64, 121, 21}}}));
    EXPECT_EQ(static_cast<TControl*>(edit)->Parent(), panel);
    const std::string text = savedText(*d);
    EXPECT_NE(text.find("    object Button1: TButton\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  end\n    object Edit1: TEdit\n      Left = 8\n      Top = 64\n"), std::string::npos) << text;
    d->undo();
    EXPECT_EQ(skinBytes(*d), original);
    EXPECT_EQ(controlNames(d->form()), (std::vector<std::u16string>{u"Panel1", u"Label1", u"Edit1"}));
    d->redo();
    EXPECT_EQ(savedText(*d), text);

    // The parent rules: only a container takes controls, and never one inside itself.
    const struct {
        const char16_t* control;
        const char16_t* parent;
    } refused[] = {{u"Label1", u"Edit1"}, {u"Panel1", u"Panel1"}, {u"Button1", u"Panel1"}};
    for (const auto& c : refused) {
        auto* control = byName(*d, c.control);
        auto* parent = dynamicAs<TWinControl>(byName(*d, c.parent));
        d->select(control);
        EXPECT_FALSE(d->reparentSelection(*parent, {{control, placementOf(*control)}}))
            << platform::toUtf8(c.control) << " into " << platform::toUtf8(c.parent);
    }
    EXPECT_FALSE(canHold(*dynamicAs<TWinControl>(byName(*d, u"Panel1")), *dynamicAs<TControl>(byName(*d, u"Panel1"))));
    EXPECT_TRUE(canHold(d->form(), *dynamicAs<TControl>(byName(*d, u"Button1"))));
}

} // namespace
