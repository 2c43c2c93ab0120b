#pragma once
// The commands of tarnwick-tool. Each takes the words after its name and returns the
// exit status; errors of the libraries reach main, which prints them and exits 1.

#include <string>
#include <vector>

namespace tool {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;   ///< the words after the command name, for the help text; the
                         ///< options it names are the ones a mistyped option is matched to
    const char* summary; ///< one line
    int (*run)(const Args& args);
    /// Lines of typical use, each a whole command line and "  # " with what it does;
    /// shown by --help and by help COMMAND.
    const char* example = nullptr;
};

int runText(const Args& args);
int runCompile(const Args& args);
int runClasses(const Args& args);
int runLoad(const Args& args);
int runCheck(const Args& args);
int runImages(const Args& args);
int runScreenshot(const Args& args);
int runPreview(const Args& args);

} // namespace tool
