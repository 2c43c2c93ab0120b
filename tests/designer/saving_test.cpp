// What the designer saves: the file's own bytes where nothing changed, exactly the
// records of what changed otherwise, and a form made from New that the program loads.

#include "designertest.h"
#include "saving.h"

#include "paths.h"
#include "skintext.h"

#include "platform/forms/application.h"
#include "platform/stdctrls/stdctrls.h"
#include "platform/text/ustring.h"
#include "program/ombrelu.h"

#include "formfile/objecttext.h"

#include <QTemporaryDir>

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

namespace {

using namespace designer;
using designertest::byName;

/// The lines of the rendering of `a` that `b` does not have, and those of `b` that `a`
/// does not have, each prefixed by - or +.
std::vector<std::string> changedLines(const std::string& a, const std::string& b)
{
    // Splits the text form of a skin into lines. A carriage return left at the end by getline is
    // dropped, so line endings play no part in the comparison.
    const auto lines = [](const std::string& skin) {
        std::vector<std::string> all;
        std::istringstream in(formfile::ObjectBinaryToText(skin));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            all.push_back(line);
        }
        return all;
    };
    const std::vector<std::string> before = lines(a), after = lines(b);
    std::vector<std::string> changed;
    // A line counts as changed when its text occurs nowhere in the other rendering. Its position
    // and the number of times it occurs are not looked at, so a line that merely moved, or one of
    // two equal lines that went, is not reported. Removed lines come first, then added ones, each
    // group in the order of its own rendering.
    for (const std::string& line : before)
        if (std::find(after.begin(), after.end(), line) == after.end()) changed.push_back("-" + line);
    for (const std::string& line : after)
        if (std::find(before.begin(), before.end(), line) == before.end()) changed.push_back("+" + line);
    return changed;
}

TEST(Saving, AMoveChangesExactlyItsRecordsAndUndoGivesTheFileBack)
{
    const std::string path = designertest::writeSkin(designertest::Sample);
    const std::string original = testsupport::readFile(path);
    LoadFailure failure;
    auto d = Document::open(path, failure);
    ASSERT_TRUE(d) << failure.text();
    // The untouched document must already give the file's bytes; without this, the comparison
    // after the undo would say little about the undo itself.
    EXPECT_EQ(skinBytes(*d), original);
    d->select(byName(*d, u"Button1"));
    d->moveSelection(8, 16);
    // The move adds 8 to 20 and 16 to 30. The six spaces are the indentation of properties two
    // levels below the form, and they are part of the lines compared.
    EXPECT_EQ(changedLines(original, skinBytes(*d)),
              (std::vector<std::string>{"-      Left = 20", "-      Top = 30", "+      Left = 28", "+      Top = 46"}));
    d->undo();
    EXPECT_EQ(skinBytes(*d), original);
    // A name, a caption and a deletion, each undone, leave the bytes as they were too.
    d->rename(*byName(*d, u"Edit1"), u"NameBox");
    auto* label = byName(*d, u"Label1");
    d->assignProperty(*label, *label->ClassType().findProperty("Caption"), "Label1.Caption", "'Who'");
    d->select(byName(*d, u"Panel1"));
    d->deleteSelection();
    // Shows that the three changes did reach the bytes; otherwise the comparison after the undos
    // could pass with nothing undone.
    EXPECT_NE(skinBytes(*d), original);
    // One undo for each change, the last one first: the deletion, the caption, the name.
    d->undo();
    d->undo();
    d->undo();
    EXPECT_EQ(skinBytes(*d), original);
}

TEST(Saving, SaveReplacesTheFileAndMarksTheDocument)
{
    const std::string path = designertest::writeSkin(designertest::Sample);
    LoadFailure failure;
    auto d = Document::open(path, failure);
    ASSERT_TRUE(d);
    d->select(byName(*d, u"Edit1"));
    d->moveSelection(0, 1);
    ASSERT_TRUE(d->modified());
    std::string error;
    ASSERT_TRUE(saveDocument(*d, path, error)) << error;
    EXPECT_FALSE(d->modified());
    // The file is compared with what the document gives after the save, so the saving itself must
    // not alter what would be written next.
    EXPECT_EQ(testsupport::readFile(path), skinBytes(*d));
    // A folder that does not exist takes nothing, and the document stays as it was.
    d->moveSelection(0, 1);
    // The save before had cleared the modified mark and the move has set it again, so this failing
    // save has a mark to leave alone.
    EXPECT_FALSE(saveDocument(*d, "/no/such/folder/skin.bin", error));
    EXPECT_NE(error.find("/no/such/folder/skin.bin"), std::string::npos) << error;
    EXPECT_TRUE(d->modified());
    // A failed save must not take over the path it was given as the document's own.
    EXPECT_EQ(d->path(), path);
}

TEST(Saving, AFormMadeFromNewLoadsInTheProgram)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/new.bin";
    {
        // The document ends with this block, before the program's loader runs, so the file is what
        // carries the form across.
        Document d;
        d.addComponent("TLabel", nullptr, {16, 16, 0, 0});
        d.addComponent("TEdit", nullptr, {16, 40, 0, 0});
        auto* one = d.addComponent("TButton", nullptr, {16, 72, 0, 0});
        auto* two = d.addComponent("TButton", nullptr, {104, 72, 0, 0});
        // The new components are named by their class and a number counted per class, which is why
        // the two buttons are Button1 and Button2 here and in the look-ups after loading.
        d.assignProperty(*one, *one->ClassType().findProperty("Caption"), "Button1.Caption", "'Yes'");
        d.assignProperty(*two, *two->ClassType().findProperty("Caption"), "Button2.Caption", "'No'");
        std::string error;
        ASSERT_TRUE(saveDocument(d, path, error)) << error;
    }
    platform::TForm* form = platform::Application()->CreateForm<platform::TForm>();
    ASSERT_NO_THROW(OmbrelU::LoadComponentFromBinFile(form, platform::fromUtf8(path)));
    EXPECT_EQ(form->Name(), u"Form1");
    // A missing button gives "(none)", so a failure tells it apart from a button with an empty
    // caption.
    const auto caption = [&](std::u16string_view name) {
        auto* button = platform::dynamicAs<platform::TButton>(form->FindComponent(name));
        return button ? button->Caption() : u"(none)";
    };
    EXPECT_EQ(caption(u"Button1"), u"Yes");
    EXPECT_EQ(caption(u"Button2"), u"No");
    EXPECT_NE(form->FindComponent(u"Label1"), nullptr);
    EXPECT_NE(form->FindComponent(u"Edit1"), nullptr);
    platform::TComponent::Free(form);
}

TEST(Saving, EveryRealSkinOpenedAndSavedUnchangedGivesItsOwnBytes)
{
    const auto skins = testsupport::realSkins();
    // With no skins found the loop would check nothing and the test would pass, so an empty list
    // is a failure.
    ASSERT_FALSE(skins.empty());
    int opened = 0;
    for (const auto& skin : skins) {
        LoadFailure failure;
        auto d = Document::open(skin.string(), failure);
        // A skin that does not open is recorded and the loop goes on, so one run names them all.
        if (!d) {
            ADD_FAILURE() << skin << ": " << failure.text();
            continue;
        }
        ++opened;
        // Compared with == inside EXPECT_TRUE so that a failure prints the skin's name and not two
        // long binary strings.
        EXPECT_TRUE(skinBytes(*d) == testsupport::readFile(skin)) << skin;
    }
    EXPECT_EQ(opened, static_cast<int>(skins.size()));
}

} // namespace
