#pragma once
// The commands of tarnwick-tool. Each takes the words after its name, split by the
// options it declares, and returns the exit status; errors of the libraries reach main,
// which prints them and exits 1.

#include "io.h"

#include <span>
#include <string>
#include <vector>

namespace tool {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;   ///< the words after the command name, for the help text
    const char* summary; ///< one line
    int (*run)(const ParsedArgs& args);
    /// The options it takes: the parser splits the words by them, a mistyped one is
    /// matched to them, and the command's help explains each.
    std::span<const Option> options;
    /// Lines of typical use, each a whole command line and "  # " with what it does;
    /// shown by --help and by help COMMAND.
    const char* example = nullptr;
};

int runText(const ParsedArgs& args);
int runCompile(const ParsedArgs& args);
int runClasses(const ParsedArgs& args);
int runLoad(const ParsedArgs& args);
int runCheck(const ParsedArgs& args);
int runImages(const ParsedArgs& args);
int runScreenshot(const ParsedArgs& args);
int runPreview(const ParsedArgs& args);
int runLayout(const ParsedArgs& args);
int runSet(const ParsedArgs& args);

} // namespace tool
