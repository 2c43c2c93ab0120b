#include "commands.h"
#include "io.h"

#include "formfile/objecttext.h"

int tool::runText(const ParsedArgs& parsed)
{
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    const std::string skin = readInput(parsed.positional[0]);
    // The whole rendering is made before anything is written.
    const std::string text = formfile::ObjectBinaryToText(skin);
    writeOutput(parsed.value("-o"), text);
    return 0;
}
