#include "commands.h"
#include "io.h"

#include "formfile/objectcompiler.h"

int tool::runCompile(const ParsedArgs& parsed)
{
    if (parsed.positional.size() != 1) throw UsageError{"expects one text file"};
    // A text that does not compile throws before the output is opened, so a wrong
    // text leaves no file behind.
    const std::string skin = formfile::ObjectTextToBinary(readInput(parsed.positional[0]));
    writeOutput(parsed.value("-o"), skin);
    return 0;
}
