// tarnwick-tool: the command-line front end over the project's libraries.

#include "commands.h"
#include "io.h"

#include "formfile/exception.h"

#include <array>
#include <cstring>
#include <iostream>
#include <new>

namespace {

// One row per command, in the order the help text lists them.
constexpr std::array commands = {
    tool::Command{"text", "SKIN [-o OUT]", "write the text rendering of a skin file", tool::runText},
    tool::Command{"compile", "TEXT [-o SKIN]", "compile a text rendering into a skin file", tool::runCompile},
    tool::Command{"classes", "SKIN [--resolve]", "list the class names a skin uses (--resolve: what each registers)", tool::runClasses},
    tool::Command{"images", "SKIN -o DIR", "write every picture, icon and image-list image of a skin as PNG files", tool::runImages},
};

void printHelp(std::ostream& out)
{
    out << "Usage: tarnwick-tool COMMAND [ARGUMENTS]\n\n"
           "Commands:\n";
    for (const auto& c : commands) {
        std::string head = std::string("  ") + c.name + " " + c.usage;
        if (head.size() < 32) head.resize(32, ' ');
        else head += "\n" + std::string(32, ' ');
        out << head << c.summary << "\n";
    }
    out << "\nA FILE of - means standard input or output. On an error the message goes to\n"
           "standard error, nothing is written to the output, and the exit status is 1\n"
           "(2 for wrong usage).\n\n"
           "Options:\n"
           "  --help                        show this help\n"
           "  --version                     show the version\n";
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        printHelp(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        printHelp(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "tarnwick-tool " << TARNWICK_VERSION << "\n";
        return 0;
    }
    const tool::Args args(argv + 2, argv + argc);
    for (const auto& c : commands) {
        if (name != c.name) continue;
        try {
            return c.run(args);
        } catch (const tool::UsageError& e) {
            std::cerr << "tarnwick-tool " << c.name << ": " << e.message << "\n"
                      << "usage: tarnwick-tool " << c.name << " " << c.usage << "\n";
            return 2;
        } catch (const formfile::Exception& e) {
            std::cerr << e.message() << "\n";
            return 1;
        } catch (const std::bad_alloc&) {
            std::cerr << "Out of memory\n";
            return 1;
        }
    }
    std::cerr << "tarnwick-tool: unknown command '" << name << "'\n"
              << "Try 'tarnwick-tool --help'.\n";
    return 2;
}
