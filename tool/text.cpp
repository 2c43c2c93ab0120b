#include "commands.h"
#include "io.h"

int tool::runText(const Args&) { throw UsageError{"not built yet"}; }
