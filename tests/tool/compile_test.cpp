// tarnwick-tool compile, run as a separate process on small texts.

#include "paths.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string GoodText = "object Form1: TForm1\r\n  Caption = 'OK'\r\nend\r\n";
// The literal is split after \x05 and \x07 because the F and C that follow are hex digits and
// would be read into the escape. The s suffix keeps the two closing zeros, the ends of the
// property and child lists, which a conversion from a plain char pointer would drop.
const std::string GoodSkin = "TPF0\x06TForm1\x05" "Form1\x07" "Caption\x06\x02OK\0\0"s;
const std::string BadText = "object Form1: TForm1\n  Caption 'OK'\nend\n";

using CompileCommandTest = testsupport::ToolRunTest;

TEST_F(CompileCommandTest, CompilesAFileIntoASkinFile)
{
    write(file("form.txt"), GoodText);
    ASSERT_EQ(run("compile " + quoted("form.txt") + " -o " + quoted("form.bin")), 0);
    EXPECT_EQ(testsupport::readFile(file("form.bin")), GoodSkin);
    EXPECT_EQ(standardError(), "");
}

TEST_F(CompileCommandTest, DashMeansStandardInputAndOutput)
{
    write(file("form.txt"), GoodText);
    ASSERT_EQ(run("compile - <" + quoted("form.txt") + " >" + quoted("out1.bin")), 0);
    EXPECT_EQ(testsupport::readFile(file("out1.bin")), GoodSkin);
    // Here the dash names the output, while the run above reaches standard output by leaving out
    // -o.
    ASSERT_EQ(run("compile " + quoted("form.txt") + " -o - >" + quoted("out2.bin")), 0);
    EXPECT_EQ(testsupport::readFile(file("out2.bin")), GoodSkin);
}

TEST_F(CompileCommandTest, WrongTextExitsWithOneAndWritesNothing)
{
    write(file("bad.txt"), BadText);
    EXPECT_EQ(run("compile " + quoted("bad.txt") + " -o " + quoted("bad.bin")), 1);
    // Column 11 is the opening quote, where "=" should stand: two spaces, seven letters and a
    // space fill columns 1 to 10.
    EXPECT_EQ(standardError(), "line 2, column 11: expected \"=\" after a property name\n");
    EXPECT_FALSE(fs::exists(file("bad.bin")));

    EXPECT_EQ(run("compile - <" + quoted("bad.txt") + " >" + quoted("stdout.bin")), 1);
    // The shell creates this file before the tool starts, so it is tested for being empty rather
    // than absent.
    EXPECT_EQ(testsupport::readFile(file("stdout.bin")), "");
}

TEST_F(CompileCommandTest, HelpListsTheCommand)
{
    ASSERT_EQ(run("--help >" + quoted("help.txt")), 0);
    EXPECT_NE(testsupport::readFile(file("help.txt")).find("compile TEXT [-o SKIN]"), std::string::npos);
}

} // namespace
