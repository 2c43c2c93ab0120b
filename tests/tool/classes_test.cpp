// tarnwick-tool classes, run as a separate process.

#include "paths.h"
#include "skintext.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using ClassesCommandTest = testsupport::ToolRunTest;

const char* const FormText =
    "object Form1: TForm1\n"
    "  object Button1: TButton\n  end\n"
    "  object Label1: Label\n  end\n"
    "  object Events: TEvent\n  end\n"
    "  object Panel1: TPanel\n  end\n"
    "end\n";

// The form of FormText with one more child whose class name is empty (the text notation
// cannot write one): a prefix byte without flags, an empty class name, the object
// name "Odd", and the ends of its property and child lists, before the form's end.
std::string formSkin()
{
    std::string skin = testsupport::skinFromText(FormText);
    const char odd[] = "\xF0\x00\x03Odd\x00\x00";
    skin.insert(skin.size() - 1, std::string(odd, sizeof odd - 1));
    return skin;
}

TEST_F(ClassesCommandTest, PrintsTheClassListOneEntryALine)
{
    write(file("form.bin"), formSkin());
    ASSERT_EQ(run("classes " + quoted("form.bin") + " >" + quoted("out.txt")), 0);
    EXPECT_EQ(testsupport::readFile(file("out.txt")), "\nLabel\nTButton\nTEvent\nTForm\nTPanel\n");
    EXPECT_EQ(standardError(), "");
    ASSERT_EQ(run("classes - <" + quoted("form.bin") + " >" + quoted("stdin.txt")), 0);
    EXPECT_EQ(testsupport::readFile(file("stdin.txt")), testsupport::readFile(file("out.txt")));
}

TEST_F(ClassesCommandTest, ResolveShowsWhatEachEntryFindsAndRegisters)
{
    write(file("form.bin"), formSkin());
    ASSERT_EQ(run("classes --resolve " + quoted("form.bin") + " >" + quoted("out.txt")), 0);
    EXPECT_EQ(testsupport::readFile(file("out.txt")),
              "\t-\t\n"
              "Label\tTCustomLabel\tTCustomLabel TGraphicControl TControl\n"
              "TButton\tTButton\tTButton TCustomButton TButtonControl TWinControl\n"
              "TEvent\tTEvent\t\n"
              "TForm\tTForm\tTForm TCustomForm TScrollingWinControl\n"
              "TPanel\t-\t\n");
}

TEST_F(ClassesCommandTest, ErrorsExitWithOneAndPrintNothing)
{
    write(file("bad.bin"), "object Form1: TForm1\r\nend\r\n");
    EXPECT_EQ(run("classes " + quoted("bad.bin") + " >" + quoted("out.txt")), 1);
    EXPECT_EQ(testsupport::readFile(file("out.txt")), "");
    EXPECT_EQ(standardError(), "Invalid stream format\n");
    EXPECT_EQ(run("classes " + quoted("missing.bin")), 1);
    EXPECT_EQ(standardError(), "Cannot open file \"" + file("missing.bin").string() + "\". No such file or directory\n");
    EXPECT_EQ(run("classes"), 2);
    EXPECT_EQ(run("classes --sorted " + quoted("bad.bin")), 2);
}

TEST_F(ClassesCommandTest, SucceedsOnEveryRealSkin)
{
    // One shell loop over the folder; it names every skin whose run fails.
    const std::string command = "for f in '" + testsupport::skinsDir().string() + "'/*.bin; do '" +
                                testsupport::toolPath().string() + "' classes --resolve \"$f\" >/dev/null 2>&1 || echo \"$f\"; done >" +
                                quoted("failures.txt");
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(testsupport::readFile(file("failures.txt")), "");
    EXPECT_GT(testsupport::realSkins().size(), 0u);
}

} // namespace
