// tarnwick-tool classes: the class list of a skin, and with --resolve what each entry
// finds in the catalogue and registers.

#include "commands.h"
#include "io.h"

#include "platform/text/ustring.h"
#include "program/ombrelu.h"

namespace {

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

int tool::runClasses(const ParsedArgs& parsed)
{
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    // The class list is read from a file; "-" reads standard input as one.
    const std::string& skin = parsed.positional[0];
    const std::string path = skin == "-" ? "/dev/stdin" : skin;
    if (skin != "-") tool::requireFileOrPipe(path);
    platform::TStringList classList;
    OmbrelU::GetClassListFromBinFile(platform::fromUtf8(path), classList);
    std::string out;
    if (parsed.has("--resolve")) {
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
