// tarnwick-tool set, run as a separate process: assignments written to -o OUT, in place
// and to standard output; a bad assignment names its place, exits 1 and writes nothing.

#include "paths.h"
#include "skintext.h"
#include "toolrun.h"

#include "formfile/objecttext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using SetCommandTest = testsupport::ToolRunTest;

// The failure cases lean on what this skin lacks as much as on what it holds: there is no Button3
// and no Edit9. Edit1 stands after Label1, so Label1.FocusControl=Edit1 names a component further
// down the file.
constexpr const char* Skin = "object Form1: TForm1\n"
                             "  Caption = 'Form'\n"
                             "  object Button1: TButton\n"
                             "    Left = 8\n"
                             "    Caption = 'Go'\n"
                             "  end\n"
                             "  object Label1: TLabel\n"
                             "    Caption = 'Name'\n"
                             "  end\n"
                             "  object Edit1: TEdit\n"
                             "  end\n"
                             "end\n";

TEST_F(SetCommandTest, AssignmentsAreWrittenAtTheirPlaces)
{
    write(file("form.bin"), testsupport::skinFromText(Skin));
    // The double quotes keep the single quotes of 'OK' from the shell, which would otherwise strip
    // them and hand the tool a bare OK.
    ASSERT_EQ(run("set " + quoted("form.bin") + " \"Button1.Caption='OK'\" Label1.FocusControl=Edit1 "
                  "Button1.OnClick=Button1Click Form1.Font.Style=[fsBold] -o " + quoted("out.bin")),
              0) << standardError();
    // Both sides are rendered from binary, so the comparison is of content and order, not of how
    // the text was typed. A replaced value keeps its line, as Caption does. A new one goes after
    // the component's own properties and before its children: Font.Style stands above object
    // Button1.
    EXPECT_EQ(formfile::ObjectBinaryToText(testsupport::readFile(file("out.bin"))),
              formfile::ObjectBinaryToText(testsupport::skinFromText("object Form1: TForm1\n"
                                                                     "  Caption = 'Form'\n"
                                                                     "  Font.Style = [fsBold]\n"
                                                                     "  object Button1: TButton\n"
                                                                     "    Left = 8\n"
                                                                     "    Caption = 'OK'\n"
                                                                     "    OnClick = Button1Click\n"
                                                                     "  end\n"
                                                                     "  object Label1: TLabel\n"
                                                                     "    Caption = 'Name'\n"
                                                                     "    FocusControl = Edit1\n"
                                                                     "  end\n"
                                                                     "  object Edit1: TEdit\n"
                                                                     "  end\n"
                                                                     "end\n")));
}

TEST_F(SetCommandTest, NoAssignmentWritesTheSkinBackInPlaceOrToStandardOutput)
{
    const std::string bytes = testsupport::skinFromText(Skin);
    write(file("form.bin"), bytes);
    // With no assignment the output must equal the input byte for byte, a stricter check than
    // comparing renderings.
    ASSERT_EQ(run("set " + quoted("form.bin") + " -o - >" + quoted("out.bin")), 0) << standardError();
    EXPECT_EQ(testsupport::readFile(file("out.bin")), bytes);
    ASSERT_EQ(run("set " + quoted("form.bin") + " Button1.Left=20 --in-place"), 0) << standardError();
    // Button1 has the only Left in the skin, 8 at first, so finding 20 anywhere shows that the
    // file itself was changed.
    EXPECT_NE(formfile::ObjectBinaryToText(testsupport::readFile(file("form.bin"))).find("Left = 20"), std::string::npos);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir)) ++files;
    EXPECT_EQ(files, 3); // form.bin, out.bin and stderr: no temporary file is left
}

// One failing assignment and the complaint expected for it.
struct BadAssignment {
    // Put between double quotes on the shell's command line: single quotes pass through, even the
    // unclosed one of 'open, but a double quote, dollar sign or backquote would be taken by the
    // shell.
    const char* assignment;
    // What follows the tool's prefix, without the line end. It is compared whole, so a second line
    // of complaint fails the test too.
    const char* message;
};

class SetCommandFailure : public testsupport::ToolRunTest, public ::testing::WithParamInterface<BadAssignment> {};

TEST_P(SetCommandFailure, NamesThePlaceAndWritesNothing)
{
    const BadAssignment& c = GetParam();
    write(file("form.bin"), testsupport::skinFromText(Skin));
    // The good Button1.Left=1 comes first on purpose: one bad assignment after it must keep the
    // whole output from being written, not just its own change.
    EXPECT_EQ(run("set " + quoted("form.bin") + " Button1.Left=1 \"" + c.assignment + "\" -o " + quoted("out.bin")), 1);
    EXPECT_EQ(standardError(), std::string("tarnwick-tool set: ") + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(file("out.bin")));
}

// The place before the colon is the left side as given, so Button1.Font.Foo appears in full while
// the message names just Foo. An unknown component is reported alike on either side: Button3 as
// the target, Edit9 as the value, the latter at Label1.FocusControl. 3000000000 is a well-formed
// number but above 2147483647, the largest signed 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Assignments, SetCommandFailure,
    ::testing::Values(BadAssignment{"Button3.Caption='OK'", "Button3.Caption: Component Button3 not found"},
                      BadAssignment{"Button1.Foo=1", "Button1.Foo: Property Foo does not exist"},
                      BadAssignment{"Button1.Font.Foo=1", "Button1.Font.Foo: Property Foo does not exist"},
                      BadAssignment{"Button1.Left='wide'", "Button1.Left: Invalid property value"},
                      BadAssignment{"Button1.Left=3000000000", "Button1.Left: Invalid property value"},
                      BadAssignment{"Button1.Align=alSideways", "Button1.Align: Invalid property value"},
                      BadAssignment{"Button1.Caption='open", "Button1.Caption: Invalid property value"},
                      BadAssignment{"Label1.FocusControl=Edit9", "Label1.FocusControl: Component Edit9 not found"},
                      BadAssignment{"Button1.OnClick=1abc", "Button1.OnClick: Invalid property value"},
                      BadAssignment{"Button1.Name='1abc'", "Button1.Name: ''1abc'' is not a valid component name"}));

// A command line that makes no sense exits 2, apart from the 1 of an assignment that fails on the
// skin. In turn: no destination, two destinations at once, and an argument without an equals sign.
TEST_F(SetCommandTest, UsageErrors)
{
    // The skin is a good one, so the exit code can come from the arguments alone.
    write(file("form.bin"), testsupport::skinFromText(Skin));
    EXPECT_EQ(run("set " + quoted("form.bin") + " Button1.Left=1"), 2);
    EXPECT_EQ(run("set " + quoted("form.bin") + " Button1.Left=1 --in-place -o x.bin"), 2);
    EXPECT_EQ(run("set " + quoted("form.bin") + " Button1 -o x.bin"), 2);
    EXPECT_NE(standardError().find("is no assignment"), std::string::npos);
}

} // namespace
