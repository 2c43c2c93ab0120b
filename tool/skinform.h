#pragma once
// The form of a skin, loaded for a command as the program loads it.

#include "platform/forms/forms.h"
#include "platform/reader/formreader.h"

#include <string>

namespace tool {

/// A blank form made by the application object, turned into the skin of `file` by the
/// program's loader, steered by the reader's policy given (the program's by default). Null once the failure
/// is on standard error: "tarnwick-tool COMMAND: FILE: no such file" (the loader itself
/// passes over a missing file silently), or what else the path is when it is no
/// readable file ("is a folder"), or the loader's error as "CLASS: MESSAGE".
platform::TForm* loadSkinForm(const char* command, const std::string& file,
                              const platform::ReadPolicy& policy = platform::ReadPolicy::strict());

} // namespace tool
