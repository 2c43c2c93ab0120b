#pragma once
// The commands of tarnwick-tool. Each takes the words after its name and returns the
// exit status; errors of the libraries reach main, which prints them and exits 1.

#include <string>
#include <vector>

namespace tool {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;   ///< the words after the command name, for the help text
    const char* summary; ///< one line
    int (*run)(const Args& args);
};

int runText(const Args& args);
int runCompile(const Args& args);
int runClasses(const Args& args);
int runImages(const Args& args);

} // namespace tool
