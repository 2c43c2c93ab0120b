// tarnwick-tool classes: the class list of a skin, and with --resolve what each entry
// finds in the catalogue and registers.

#include "commands.h"
#include "io.h"

#include "platform/rtl/ustring.h"
#include "program/ombrelu.h"

namespace {

struct ClassesArgs {
    std::string skin;
    bool resolve = false;
};

ClassesArgs parseClassesArgs(const tool::Args& args)
{
    ClassesArgs parsed;
    std::vector<std::string> positional;
    for (const std::string& word : args) {
        if (word == "--resolve") parsed.resolve = true;
        else if (word.size() > 1 && word[0] == '-') throw tool::unknownOption(word);
        else positional.push_back(word);
    }
    if (positional.size() != 1) throw tool::UsageError{"expects one skin file"};
    parsed.skin = positional[0];
    return parsed;
}

// One line of --resolve: the entry, what FindAnyClass found (or -), the classes filed.
std::string resolvedLine(const platform::String& entry, const platform::ClassInfo* found,
                         std::span<const platform::ClassInfo* const> added)
{
    std::string line = platform::toUtf8(entry) + "\t" + (found ? platform::toUtf8(found->name()) : "-") + "\t";
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (i > 0) line += ' ';
        line += platform::toUtf8(added[i]->name());
    }
    return line + "\n";
}

} // namespace

int tool::runClasses(const Args& args)
{
    const ClassesArgs parsed = parseClassesArgs(args);
    // The class list is read from a file; "-" reads standard input as one.
    const std::string path = parsed.skin == "-" ? "/dev/stdin" : parsed.skin;
    if (parsed.skin != "-") tool::requireFileOrPipe(path);
    platform::TStringList classList;
    OmbrelU::GetClassListFromBinFile(platform::fromUtf8(path), classList);
    std::string out;
    if (parsed.resolve) {
        OmbrelU::detail::registerEntries(classList, [&out](const platform::String& entry, const platform::ClassInfo* found,
                                                          std::span<const platform::ClassInfo* const> added) {
            out += resolvedLine(entry, found, added);
        });
    } else {
        for (int i = 0; i < classList.Count(); ++i) out += platform::toUtf8(classList.Get(i)) + "\n";
    }
    writeOutput("", out);
    return 0;
}
