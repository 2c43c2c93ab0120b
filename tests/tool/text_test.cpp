// tarnwick-tool text and the tool's own options, run as a separate process.

#include "paths.h"
#include "toolrun.h"

#include <gtest/gtest.h>

namespace {

using TextCommandTest = testsupport::ToolRunTest;

TEST_F(TextCommandTest, RendersASkinToStandardOutputOrAFile)
{
    const auto skin = testsupport::skinsDir() / "0373448aa6b6.bin";
    // The expected text is a stored rendering, compared byte for byte, so a change in line ends or
    // spacing fails here as well.
    const std::string expected = testsupport::readFile(testsupport::testDataDir() / "renderings" / "0373448aa6b6.txt");
    ASSERT_EQ(run("text '" + skin.string() + "' >" + quoted("out.txt")), 0);
    EXPECT_EQ(testsupport::readFile(file("out.txt")), expected);
    ASSERT_EQ(run("text '" + skin.string() + "' -o " + quoted("file.txt")), 0);
    EXPECT_EQ(testsupport::readFile(file("file.txt")), expected);
    EXPECT_EQ(standardError(), "");
}

TEST_F(TextCommandTest, BadSkinExitsWithOneAndWritesNothing)
{
    write(file("bad.bin"), "TPF1 not a skin");
    EXPECT_EQ(run("text " + quoted("bad.bin") + " >" + quoted("out.txt")), 1);
    // The shell creates out.txt before the tool starts, so here the file exists and must be empty.
    // With -o the tool opens the file itself, and below it must not exist at all.
    EXPECT_EQ(testsupport::readFile(file("out.txt")), "");
    EXPECT_EQ(standardError(), "Invalid stream format\n");
    EXPECT_EQ(run("text " + quoted("bad.bin") + " -o " + quoted("never.txt")), 1);
    EXPECT_FALSE(std::filesystem::exists(file("never.txt")));

    EXPECT_EQ(run("text " + quoted("missing.bin")), 1);
    // The check stops after the full path and the period, as the reason that follows is worded by
    // the platform.
    EXPECT_NE(standardError().find("Cannot open file \"" + file("missing.bin").string() + "\". "), std::string::npos);
}

TEST_F(TextCommandTest, HelpVersionAndUsage)
{
    ASSERT_EQ(run("--help >" + quoted("help.txt")), 0);
    const std::string help = testsupport::readFile(file("help.txt"));
    EXPECT_NE(help.find("text SKIN [-o OUT]"), std::string::npos);
    ASSERT_EQ(run("--version >" + quoted("version.txt")), 0);
    // A match at position 0 ties down the name alone, so a new version number needs no change
    // here.
    EXPECT_EQ(testsupport::readFile(file("version.txt")).rfind("tarnwick-tool ", 0), 0u);
    // A known command without its skin and an unknown command both count as usage errors, with 2
    // instead of the 1 for a bad skin.
    EXPECT_EQ(run("text"), 2);
    EXPECT_EQ(run("frobnicate"), 2);
}

} // namespace
