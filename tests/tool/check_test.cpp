// tarnwick-tool check, run as a separate process: one line per skin, the place of each
// failure, the exit status, and the JSON form read back.

#include "paths.h"
#include "skintext.h"
#include "toolrun.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using CheckCommandTest = testsupport::ToolRunTest;

// Splits on newlines without adding an empty element after the last one, so "a: ok\nb: ok\n" gives
// two lines and an empty file gives none. Blank lines inside the text are kept. The tests below
// can therefore compare size() with the number of skins given, and a stray blank line breaks that
// count.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Where `needle` starts in the skin: the length byte of a name, so the start of the
/// record that the name opens.
std::size_t offsetOf(const std::string& skin, const std::string& name)
{
    // Putting the length byte first keeps the search from matching the same letters inside a
    // longer name: "Foo" is sought as the byte 3 followed by Foo. The first match wins, so a skin
    // must not hold the same length and name earlier than the record meant.
    const std::size_t at = skin.find(static_cast<char>(name.size()) + name);
    // This does not end the test: npos is still returned, and the caller's comparison then fails
    // as well, with the name printed here to explain it.
    EXPECT_NE(at, std::string::npos) << name;
    return at;
}

// One row of the table below: a skin that must fail, and the pieces from which the expected output
// line is built.
struct FailingSkin {
    const char* file;
    const char* text;           ///< the skin in the text notation
    const char* error;          ///< class and message
    const char* objectPath;
    const char* propertyPath;
    const char* recordName;     ///< the name whose record the offset points at
    // Defaults to zero because a property record, or an object record without a prefix, starts
    // right at the length byte of its first name. A row sets it only when recordName is not what
    // opens the record.
    int prefixBytes = 0;        ///< of the record, before that name
};

// Each row holds one failure, so the first error met is the one expected. In the inherited row the
// offset is that of the record's prefix byte, while the search finds the object name behind it: 1
// for the prefix, and 8 for the class name TButton with its length byte. A dotted name such as
// Font.Sparkle is sought as one name of 12 characters.
const FailingSkin FailingSkins[] = {
    {"class.bin", "object Form1: TForm\n  object Panel1: TPanel\n    Left = 1\n  end\nend\n",
     "EClassNotFound: Class TPanel not found", "Form1.Panel1", "", "TPanel"},
    {"property.bin", "object Form1: TForm\n  object Button1: TButton\n    Left = 1\n    Foo = 2\n  end\nend\n",
     "EReadError: Error reading Button1.Foo: Property Foo does not exist", "Form1.Button1", "Foo", "Foo"},
    {"event.bin", "object Form1: TForm\n  OnCreate = FormCreate\nend\n",
     "EReadError: Error reading Form1.OnCreate: Invalid property value", "Form1", "OnCreate", "OnCreate"},
    {"value.bin", "object Form1: TForm\n  object Edit1: TEdit\n    CharCase = ecSideways\n  end\nend\n",
     "EReadError: Error reading Edit1.CharCase: Invalid property value", "Form1.Edit1", "CharCase", "CharCase"},
    {"readonly.bin", "object Form1: TForm\n  object MainMenu1: TMainMenu\n    Items = nil\n  end\nend\n",
     "EReadError: Error reading MainMenu1.Items: Property is read-only", "Form1.MainMenu1", "Items", "Items"},
    // The class of an inherited record is registered only when an object record names it too.
    {"ancestor.bin", "object Form1: TForm\n  object Button2: TButton\n  end\n  inherited Button1: TButton\n  end\nend\n",
     "EReadError: Ancestor for 'Button1' not found", "Form1.Button1", "", "Button1", 1 + 8},
    {"subproperty.bin", "object Form1: TForm\n  Font.Sparkle = 3\nend\n",
     "EReadError: Error reading Form1.Font.Sparkle: Property Sparkle does not exist", "Form1", "Font.Sparkle",
     "Font.Sparkle"},
};

TEST_F(CheckCommandTest, EachFailureNamesItsObjectPropertyAndOffset)
{
    // All rows share out.txt, which the shell truncates on each run, so it holds just the current
    // row's line when it is read.
    for (const FailingSkin& c : FailingSkins) {
        SCOPED_TRACE(c.file);
        const std::string skin = testsupport::skinFromText(c.text);
        write(file(c.file), skin);
        EXPECT_EQ(run("check " + quoted(c.file) + " >" + quoted("out.txt")), 1);
        std::string place = "[object " + std::string(c.objectPath) + ", ";
        // An empty property path means that the failure belongs to the object itself, and the
        // whole "property" part is then absent: "[object Form1.Panel1, offset N]" as against
        // "[object Form1.Button1, property Foo, offset N]".
        if (*c.propertyPath) place += "property " + std::string(c.propertyPath) + ", ";
        place += "offset " + std::to_string(offsetOf(skin, c.recordName) - static_cast<std::size_t>(c.prefixBytes)) + "]";
        EXPECT_EQ(testsupport::readFile(file("out.txt")),
                  file(c.file).string() + ": " + c.error + " " + place + "\n");
    }
}

TEST_F(CheckCommandTest, DamagedFilesFailWhereTheDamageIs)
{
    const std::string good = testsupport::skinFromText("object Form1: TForm\n  Caption = 'Hello'\nend\n");
    // Cut inside the caption's string: the rendering, which reads the file first, stops there.
    write(file("cut.bin"), good.substr(0, good.find("Hello") + 2));
    // Replaces just the four signature bytes and leaves the rest intact, so the signature alone
    // can be the cause of the failure.
    write(file("signature.bin"), "TPF1" + good.substr(4));
    write(file("empty.bin"), "");
    // Four bad inputs in one run: each must get its own line, in the order given, so a failure
    // does not stop the files after it.
    EXPECT_EQ(run("check " + quoted("cut.bin") + " " + quoted("signature.bin") + " " + quoted("empty.bin") + " " +
                  quoted("missing.bin") + " >" + quoted("out.txt")),
              1);
    const std::vector<std::string> lines = linesOf(testsupport::readFile(file("out.txt")));
    // Has to be an ASSERT, since the lines are indexed up to 3 below.
    ASSERT_EQ(lines.size(), 4u);
    // The offset is that of the Caption record, not of the byte where the data ends. It can be
    // taken from the uncut skin because the cut lies behind that record's start.
    EXPECT_EQ(lines[0], file("cut.bin").string() + ": EReadError: Stream read error [object Form1, property Caption, offset " +
                            std::to_string(offsetOf(good, "Caption")) + "]");
    // rfind with position 0 returns 0 only if the line starts with the given text, which leaves
    // the offset's number open.
    EXPECT_EQ(lines[1].rfind(file("signature.bin").string() + ": EReadError: Invalid stream format [offset ", 0), 0u)
        << lines[1];
    EXPECT_EQ(lines[2].rfind(file("empty.bin").string() + ": EReadError: ", 0), 0u) << lines[2];
    // A file that is not there has neither an error class nor a place in brackets.
    EXPECT_EQ(lines[3], file("missing.bin").string() + ": no such file");
}

TEST_F(CheckCommandTest, ExitsWithZeroOnlyWhenEverySkinLoads)
{
    write(file("good.bin"), testsupport::skinFromText("object Form1: TForm\n  object Button1: TButton\n  end\nend\n"));
    write(file("bad.bin"), testsupport::skinFromText("object Form1: TForm\n  OnShow = FormShow\nend\n"));
    // The same path twice gives two lines: repeated arguments are not merged.
    EXPECT_EQ(run("check " + quoted("good.bin") + " " + quoted("good.bin") + " >" + quoted("out.txt")), 0);
    EXPECT_EQ(testsupport::readFile(file("out.txt")),
              file("good.bin").string() + ": ok\n" + file("good.bin").string() + ": ok\n");
    // One failing skin is enough for status 1, even after one that loads.
    EXPECT_EQ(run("check " + quoted("good.bin") + " " + quoted("bad.bin") + " >" + quoted("out.txt")), 1);
    EXPECT_EQ(run("check >" + quoted("out.txt")), 2);
    // The misspelt option is deliberate: it must give status 2, as a missing skin argument does,
    // and a suggestion on standard error.
    EXPECT_EQ(run("check --fromat=json " + quoted("good.bin") + " >" + quoted("out.txt")), 2);
    EXPECT_NE(standardError().find("Did you mean '--format'?"), std::string::npos) << standardError();
}

TEST_F(CheckCommandTest, EachSkinIsCheckedAsInAProgramThatHasJustStarted)
{
    // The header line "object Label1: TLabel [0]" names "TLabel [0]", which registers
    // nothing: that skin fails even right after one that registered TLabel.
    write(file("label.bin"), testsupport::skinFromText("object Form1: TForm\n  object Label1: TLabel\n  end\nend\n"));
    write(file("placed.bin"), testsupport::skinFromText("object Form1: TForm\n  object Label1: TLabel [0]\n  end\nend\n"));
    // The order matters: label.bin must come first, so that a TLabel registration carried over
    // from it would let placed.bin load and the test would notice.
    EXPECT_EQ(run("check " + quoted("label.bin") + " " + quoted("placed.bin") + " >" + quoted("out.txt")), 1);
    const std::vector<std::string> lines = linesOf(testsupport::readFile(file("out.txt")));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], file("label.bin").string() + ": ok");
    EXPECT_EQ(lines[1].rfind(file("placed.bin").string() + ": EClassNotFound: Class TLabel not found [object Form1.Label1", 0),
              0u)
        << lines[1];
}

TEST_F(CheckCommandTest, JsonGivesTheSameFieldsOneObjectALine)
{
    const std::string bad = testsupport::skinFromText(
        "object Form1: TForm\n  object Button1: TButton\n    Caption = 'Say \"hi\"'\n    OnClick = Go\n  end\nend\n");
    write(file("bad.bin"), bad);
    write(file("good.bin"), testsupport::skinFromText("object Form1: TForm\nend\n"));
    EXPECT_EQ(run("check --format=json " + quoted("good.bin") + " " + quoted("bad.bin") + " " + quoted("none.bin") +
                  " >" + quoted("out.json")),
              1);
    const std::vector<std::string> lines = linesOf(testsupport::readFile(file("out.json")));
    ASSERT_EQ(lines.size(), 3u);
    std::vector<QJsonObject> objects;
    for (const std::string& line : lines) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        // Stops at the first line that is not JSON by itself, so the indexing below finds all
        // three objects.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line;
        objects.push_back(document.object());
    }
    EXPECT_EQ(objects[0]["path"].toString().toStdString(), file("good.bin").string());
    EXPECT_TRUE(objects[0]["ok"].toBool());
    // Asked through contains, because indexing a non-const QJsonObject with a missing key inserts
    // that key as null.
    EXPECT_FALSE(objects[0].contains("message"));

    EXPECT_FALSE(objects[1]["ok"].toBool());
    EXPECT_EQ(objects[1]["class"].toString(), "EReadError");
    EXPECT_EQ(objects[1]["message"].toString(), "Error reading Button1.OnClick: Invalid property value");
    EXPECT_EQ(objects[1]["object"].toString(), "Form1.Button1");
    EXPECT_EQ(objects[1]["property"].toString(), "OnClick");
    // The offset must be a JSON number: toInteger gives 0 for a string, which cannot match a
    // record that lies behind the signature.
    EXPECT_EQ(objects[1]["offset"].toInteger(), static_cast<qint64>(offsetOf(bad, "OnClick")));

    EXPECT_FALSE(objects[2]["ok"].toBool());
    // Nothing was read, so there is no error class to report. The message is the text that the
    // plain form prints after the path.
    EXPECT_TRUE(objects[2]["class"].isNull());
    EXPECT_EQ(objects[2]["message"].toString(), "no such file");
}

TEST_F(CheckCommandTest, AFolderChecksEveryRealSkinInItAndLocatesEachFailure)
{
    // Status 1 also shows that at least one real skin fails, so the bracket check in the loop is
    // reached.
    ASSERT_EQ(run("check " + testsupport::skinsDir().string() + " >" + quoted("out.txt")), 1);
    const std::vector<std::string> lines = linesOf(testsupport::readFile(file("out.txt")));
    const std::vector<std::filesystem::path> skins = testsupport::realSkins();
    // The loop pairs line i with skin i, which needs equal counts and the same order in the tool's
    // output as in realSkins().
    ASSERT_EQ(lines.size(), skins.size());
    int ok = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(lines[i].rfind(skins[i].string() + ": ", 0), 0u);
        if (lines[i].ends_with(": ok")) {
            ++ok;
            continue;
        }
        // Every real skin that fails does so inside a record that the line names.
        EXPECT_NE(lines[i].find(" [object "), std::string::npos);
    }
    // Without this, a tool that rejected every skin would pass.
    EXPECT_GT(ok, 0);
}

} // namespace
