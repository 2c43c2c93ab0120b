// tarnwick-tool's help and its suggestions for mistyped commands and options, run as a
// separate process.

#include "paths.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using HelpTest = testsupport::ToolRunTest;

// The command names of the "Commands:" section of --help, each the first word of an
// indented line, up to the blank line that ends the section.
std::vector<std::string> listedCommands(const std::string& help)
{
    std::vector<std::string> names;
    std::istringstream lines(help.substr(help.find("Commands:\n") + 10));
    std::string line;
    while (std::getline(lines, line) && !line.empty()) {
        if (line.rfind("  ", 0) == 0 && line[2] != ' ') names.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return names;
}

TEST_F(HelpTest, EveryCommandHasItsOwnHelpWithAnExample)
{
    ASSERT_EQ(run("--help >" + quoted("help.txt")), 0);
    const std::string help = testsupport::readFile(file("help.txt"));
    const std::vector<std::string> names = listedCommands(help);
    ASSERT_GE(names.size(), 4u) << help;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The example starts with the command itself, in the overview and in the command's help.
        const std::string exampleLine = "\n  tarnwick-tool " + name + " ";
        EXPECT_NE(help.find(exampleLine), std::string::npos);
        ASSERT_EQ(run("help " + name + " >" + quoted("command.txt")), 0);
        const std::string own = testsupport::readFile(file("command.txt"));
        EXPECT_EQ(own.rfind("Usage: tarnwick-tool " + name + " ", 0), 0u) << own;
        EXPECT_NE(own.find("\nExample:" + exampleLine), std::string::npos) << own;
        ASSERT_EQ(run(name + " --help >" + quoted("option.txt")), 0);
        EXPECT_EQ(testsupport::readFile(file("option.txt")), own);
    }
    EXPECT_EQ(standardError(), "");
}

TEST_F(HelpTest, MistypedCommandsAndOptionsGetTheNearestOne)
{
    const std::string tryHelp = "Try 'tarnwick-tool --help'.\n";
    struct Case {
        const char* arguments;
        std::string message;
    };
    const Case cases[] = {
        {"txt", "tarnwick-tool: unknown command 'txt'. Did you mean 'text'?\n" + tryHelp},
        {"complie x", "tarnwick-tool: unknown command 'complie'. Did you mean 'compile'?\n" + tryHelp},
        {"clases", "tarnwick-tool: unknown command 'clases'. Did you mean 'classes'?\n" + tryHelp},
        {"help txt", "tarnwick-tool: unknown command 'txt'. Did you mean 'text'?\n" + tryHelp},
        {"frobnicate", "tarnwick-tool: unknown command 'frobnicate'\n" + tryHelp},
        {"--hlep", "tarnwick-tool: unknown option '--hlep'. Did you mean '--help'?\n" + tryHelp},
        {"--verison", "tarnwick-tool: unknown option '--verison'. Did you mean '--version'?\n" + tryHelp},
        {"--frobnicate", "tarnwick-tool: unknown option '--frobnicate'\n" + tryHelp},
        {"classes --resolv x.bin",
         "tarnwick-tool classes: unknown option '--resolv'. Did you mean '--resolve'?\n"
         "usage: tarnwick-tool classes SKIN [--resolve]\n"},
        {"classes x.bin --resolve=yes",
         "tarnwick-tool classes: unknown option '--resolve=yes'. Did you mean '--resolve'?\n"
         "usage: tarnwick-tool classes SKIN [--resolve]\n"},
        // Two letters are too short to guess from.
        {"text x.bin -x", "tarnwick-tool text: unknown option '-x'\nusage: tarnwick-tool text SKIN [-o OUT]\n"},
        {"help text compile", "tarnwick-tool help: expects one command name\nusage: tarnwick-tool help [COMMAND]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run(std::string(c.arguments) + " >" + quoted("out.txt")), 2);
        EXPECT_EQ(standardError(), c.message);
        EXPECT_EQ(testsupport::readFile(file("out.txt")), "");
    }
}

} // namespace
