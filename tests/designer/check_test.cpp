// The check panel: what the program would refuse in the skin as it stands, in the
// checker's words, each line leading to its component.

#include "checkpanel.h"
#include "designertest.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;
using designertest::byName;

TEST(Check, ListsTheProgramsRefusalThenEveryLiberty)
{
    // A panel is not carried, and Button1 names a handler that no form publishes.
    auto d = designertest::openText("object Form1: TForm\n  object Panel1: TPanel\n  end\n"
                                    "  object Button1: TButton\n    OnClick = Button1Click\n  end\nend\n");
    const std::vector<CheckEntry> entries = checkDocument(*d);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text.rfind("EClassNotFound: Class TPanel not found [object Form1.Panel1, offset ", 0), 0u)
        << entries[0].text;
    EXPECT_EQ(entries[0].component, "Panel1");
    EXPECT_EQ(entries[1].text.rfind("Form1.Panel1: class TPanel is not carried", 0), 0u) << entries[1].text;
    EXPECT_EQ(entries[2].text.rfind("Form1.Button1.OnClick: ", 0), 0u) << entries[2].text;
    EXPECT_NE(entries[2].text.find("Button1Click"), std::string::npos) << entries[2].text;
    EXPECT_EQ(entries[2].component, "Button1");
    EXPECT_EQ(d->form().Name(), u"Form1") << "the check leaves the form its name";

    // Each line selects its component; the panel follows the document as it changes.
    CheckPanel panel;
    panel.setDocument(d.get());
    panel.recheck();
    ASSERT_EQ(panel.entries().size(), 3u);
    panel.activate(2);
    EXPECT_EQ(d->current(), byName(*d, u"Button1"));
    d->select(byName(*d, u"Panel1"));
    d->deleteSelection();
    panel.recheck();
    ASSERT_EQ(panel.entries().size(), 2u);
    EXPECT_EQ(panel.entries()[0].component, "Button1");
}

TEST(Check, ASkinOfCarriedClassesHasNothingToSay)
{
    auto d = designertest::openText("object Form1: TForm\n  object Button1: TButton\n    Caption = 'OK'\n  end\nend\n");
    EXPECT_TRUE(checkDocument(*d).empty());
    Document blank;
    blank.addComponent("TButton", nullptr, {8, 8, 0, 0});
    EXPECT_TRUE(checkDocument(blank).empty());
}

} // namespace
