// tarnwick-tool's help and its suggestions for mistyped commands and options, run as a
// separate process.

#include "paths.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // The 10 is the length of "Commands:\n" with its newline, so the first line read is the first
    // entry.
    std::istringstream lines(help.substr(help.find("Commands:\n") + 10));
    std::string line;
    while (std::getline(lines, line) && !line.empty()) {
        // Exactly two spaces of indent mark an entry; deeper lines are continuations and are
        // skipped. In "  text SKIN" the next space is at 6, so 6 - 2 = 4 characters give "text".
        // With no later space, substr takes the rest of the line.
        if (line.rfind("  ", 0) == 0 && line[2] != ' ') names.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return names;
}

TEST_F(HelpTest, EveryCommandHasItsOwnHelpWithAnExample)
{
    // The shell redirects standard output into a file of the fixture, which keeps it apart from
    // what standardError() returns.
    ASSERT_EQ(run("--help >" + quoted("help.txt")), 0);
    const std::string help = testsupport::readFile(file("help.txt"));
    const std::vector<std::string> names = listedCommands(help);
    // With no names found the loop below would check nothing and pass, so a short list stops the
    // test here.
    ASSERT_GE(names.size(), 4u) << help;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The example starts with the command itself, in the overview and in the command's help.
        const std::string exampleLine = "\n  tarnwick-tool " + name + " ";
        // The leading newline ties the match to the start of a line, and the trailing space keeps
        // a name from matching a longer one that begins with it.
        EXPECT_NE(help.find(exampleLine), std::string::npos);
        ASSERT_EQ(run("help " + name + " >" + quoted("command.txt")), 0);
        const std::string own = testsupport::readFile(file("command.txt"));
        EXPECT_EQ(own.rfind("Usage: tarnwick-tool " + name + " ", 0), 0u) << own;
        EXPECT_NE(own.find("\nExample:" + exampleLine), std::string::npos) << own;
        // Both spellings, "help NAME" and "NAME --help", must print the same text to the byte.
        ASSERT_EQ(run(name + " --help >" + quoted("option.txt")), 0);
        EXPECT_EQ(testsupport::readFile(file("option.txt")), own);
    }
    EXPECT_EQ(standardError(), "");
}

// The options that a usage line names: "[-o OUT]" gives -o, "[--format=json]" gives --format.
std::vector<std::string> usageOptions(const std::string& usage)
{
    std::vector<std::string> options;
    std::istringstream words(usage);
    for (std::string word; words >> word;) {
        const std::size_t start = word.find('-');
        // A hyphen counts only at the start of a word or just after an opening bracket, so one
        // inside a word is not taken for an option. Words without a hyphen, such as "SKIN", are
        // values.
        if (start == std::string::npos || (start > 0 && word[start - 1] != '[' && word[start - 1] != '(')) continue;
        // In "[--format=json]" the name starts at 1 and the '=' is at 9, which gives the 8
        // characters of "--format". The word "[-o" has no closing character, so everything from
        // the hyphen on is kept.
        options.push_back(word.substr(start, word.find_first_of("]=)", start) - start));
    }
    return options;
}

TEST_F(HelpTest, EachCommandsHelpExplainsEachOfItsOptions)
{
    ASSERT_EQ(run("--help >" + quoted("help.txt")), 0);
    for (const std::string& name : listedCommands(testsupport::readFile(file("help.txt")))) {
        SCOPED_TRACE(name);
        ASSERT_EQ(run("help " + name + " >" + quoted("command.txt")), 0);
        const std::string help = testsupport::readFile(file("command.txt"));
        const std::string usage = help.substr(0, help.find('\n'));
        // Searches for options start from this position, so a mention in the usage line above the
        // section cannot pass for an explanation.
        const std::size_t section = help.find("\nOptions:\n");
        ASSERT_NE(section, std::string::npos) << help;
        // Only what follows the command's name is parsed, so the words before it play no part.
        std::vector<std::string> options = usageOptions(usage.substr(usage.find(name) + name.size()));
        // Added by hand, so that --help must be explained even where the usage line does not name
        // it.
        options.push_back("--help");
        for (const std::string& option : options) {
            // The option opens a line of the section, and words that explain it follow.
            const std::size_t at = help.find("\n  " + option, section);
            ASSERT_NE(at, std::string::npos) << option << "\n" << help;
            const std::size_t end = help.find('\n', at + 1);
            const std::string line = help.substr(at + 1, end - at - 1);
            // The search starts at 2 to step over the indent, then looks for the gap of two spaces
            // that ends the option's column. In "  -o OUT  Write it" the gap is at 8 and the text
            // at 10. Without a gap both searches give npos.
            const std::size_t text = line.find_first_not_of(' ', line.find("  ", 2));
            // An option too wide for its column has its explanation on the next line, which is
            // read instead.
            const std::string explained = text == std::string::npos ? help.substr(end + 1, help.find('\n', end + 1) - end - 1) : line.substr(text);
            EXPECT_GE(std::count(explained.begin(), explained.end(), ' '), 2) << option << ": " << line;
        }
    }
    // What --lenient forgives, each liberty named.
    ASSERT_EQ(run("help screenshot >" + quoted("command.txt")), 0);
    std::string lenient = testsupport::readFile(file("command.txt"));
    std::replace(lenient.begin(), lenient.end(), '\n', ' ');
    // The help wraps its text, so a phrase may be split by a newline and an indent. Newlines
    // became spaces first; now each run of spaces shrinks to one, and the phrases below match
    // wherever the lines break.
    lenient.erase(std::unique(lenient.begin(), lenient.end(), [](char a, char b) { return a == ' ' && b == ' '; }), lenient.end());
    for (const char* liberty : {"standard class is shown by the preview palette",
                                "does not carry becomes a placeholder", "event handlers are ignored",
                                "property record that a class cannot take is skipped",
                                "inherited record is read as an ordinary one", "name already taken gets _1",
                                "'lenient: ...' on standard error"})
        EXPECT_NE(lenient.find(liberty), std::string::npos) << liberty;
}

TEST_F(HelpTest, MistypedCommandsAndOptionsGetTheNearestOne)
{
    // Errors about the command name or a global option end with this hint; errors inside a known
    // command end with that command's usage line instead.
    const std::string tryHelp = "Try 'tarnwick-tool --help'.\n";
    struct Case {
        const char* arguments;
        std::string message;
    };
    // An option given with a value is matched by its name alone but quoted back whole, as with
    // '--fromat=json'. The long --output is suggested even where the usage line shows just -o.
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
        // Every command's options are matched, whatever the option's kind.
        {"text x.bin --outpt y.txt",
         "tarnwick-tool text: unknown option '--outpt'. Did you mean '--output'?\nusage: tarnwick-tool text SKIN [-o OUT]\n"},
        {"compile x.txt --ouptut y.bin",
         "tarnwick-tool compile: unknown option '--ouptut'. Did you mean '--output'?\n"
         "usage: tarnwick-tool compile TEXT [-o SKIN]\n"},
        {"load --prop x.bin",
         "tarnwick-tool load: unknown option '--prop'. Did you mean '--props'?\nusage: tarnwick-tool load SKIN [--props]\n"},
        {"check --fromat=json x.bin",
         "tarnwick-tool check: unknown option '--fromat=json'. Did you mean '--format'?\n"
         "usage: tarnwick-tool check SKIN... [--format=json]\n"},
        {"images x.bin --outptu pictures",
         "tarnwick-tool images: unknown option '--outptu'. Did you mean '--output'?\nusage: tarnwick-tool images SKIN -o DIR\n"},
        {"screenshot --lenent x.bin -o x.png",
         "tarnwick-tool screenshot: unknown option '--lenent'. Did you mean '--lenient'?\n"
         "usage: tarnwick-tool screenshot SKIN -o PNG [--lenient] [--codepage N|auto]\n"},
        {"preview x.bin --leniant",
         "tarnwick-tool preview: unknown option '--leniant'. Did you mean '--lenient'?\n"
         "usage: tarnwick-tool preview SKIN [--lenient] [--codepage N|auto]\n"},
        // A value outside an option's choices names the choices.
        {"check --format=xml x.bin",
         "tarnwick-tool check: unknown format 'xml'; the formats are text and json\n"
         "usage: tarnwick-tool check SKIN... [--format=json]\n"},
        // Two letters are too short to guess from.
        {"text x.bin -x", "tarnwick-tool text: unknown option '-x'\nusage: tarnwick-tool text SKIN [-o OUT]\n"},
        {"help text compile", "tarnwick-tool help: expects one command name\nusage: tarnwick-tool help [COMMAND]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Status 2 marks a usage error. The test writes no x.bin, so the bad argument has to be
        // reported ahead of any trouble with the file.
        EXPECT_EQ(run(std::string(c.arguments) + " >" + quoted("out.txt")), 2);
        // The whole of standard error is compared, so an extra line or a missing final newline
        // fails the case.
        EXPECT_EQ(standardError(), c.message);
        EXPECT_EQ(testsupport::readFile(file("out.txt")), "");
    }
}

} // namespace
