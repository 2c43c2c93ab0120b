// tarnwick-tool compile, run as a separate process on small texts.

#include "paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string GoodText = "object Form1: TForm1\r\n  Caption = 'OK'\r\nend\r\n";
const std::string GoodSkin = "TPF0\x06TForm1\x05" "Form1\x07" "Caption\x06\x02OK\0\0"s;
const std::string BadText = "object Form1: TForm1\n  Caption 'OK'\nend\n";

class CompileCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("tarnwick-compile-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path file(const char* name) const { return m_dir / name; }
    void write(const fs::path& path, const std::string& content) const
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    // Runs the tool through the shell with the given arguments and redirections;
    // standard error goes to the file "stderr". Returns the exit status.
    int run(const std::string& arguments) const
    {
        const std::string command = "'" + testsupport::toolPath().string() + "' " + arguments + " 2>'" +
                                    file("stderr").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string quoted(const char* name) const { return "'" + file(name).string() + "'"; }

    fs::path m_dir;
};

TEST_F(CompileCommandTest, CompilesAFileIntoASkinFile)
{
    write(file("form.txt"), GoodText);
    ASSERT_EQ(run("compile " + quoted("form.txt") + " -o " + quoted("form.bin")), 0);
    EXPECT_EQ(testsupport::readFile(file("form.bin")), GoodSkin);
    EXPECT_EQ(testsupport::readFile(file("stderr")), "");
}

TEST_F(CompileCommandTest, DashMeansStandardInputAndOutput)
{
    write(file("form.txt"), GoodText);
    ASSERT_EQ(run("compile - <" + quoted("form.txt") + " >" + quoted("out1.bin")), 0);
    EXPECT_EQ(testsupport::readFile(file("out1.bin")), GoodSkin);
    ASSERT_EQ(run("compile " + quoted("form.txt") + " -o - >" + quoted("out2.bin")), 0);
    EXPECT_EQ(testsupport::readFile(file("out2.bin")), GoodSkin);
}

TEST_F(CompileCommandTest, WrongTextExitsWithOneAndWritesNothing)
{
    write(file("bad.txt"), BadText);
    EXPECT_EQ(run("compile " + quoted("bad.txt") + " -o " + quoted("bad.bin")), 1);
    EXPECT_EQ(testsupport::readFile(file("stderr")), "line 2, column 11: expected \"=\" after a property name\n");
    EXPECT_FALSE(fs::exists(file("bad.bin")));

    EXPECT_EQ(run("compile - <" + quoted("bad.txt") + " >" + quoted("stdout.bin")), 1);
    EXPECT_EQ(testsupport::readFile(file("stdout.bin")), "");
}

TEST_F(CompileCommandTest, HelpListsTheCommand)
{
    ASSERT_EQ(run("--help >" + quoted("help.txt")), 0);
    EXPECT_NE(testsupport::readFile(file("help.txt")).find("compile TEXT [-o SKIN]"), std::string::npos);
}

} // namespace
