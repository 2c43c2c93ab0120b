#include "commands.h"
#include "io.h"

#include "formfile/objecttext.h"

int tool::runText(const Args& args)
{
    const OutputArgs parsed = parseOutputArgs(args);
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    const std::string skin = readInput(parsed.positional[0]);
    // The whole rendering is made before anything is written.
    const std::string text = formfile::ObjectBinaryToText(skin);
    writeOutput(parsed.output, text);
    return 0;
}
