#pragma once
// The form of a skin, loaded for a command as the program loads it.

#include "io.h"

#include "platform/forms/forms.h"
#include "platform/reader/formreader.h"

#include <string>

namespace tool {

/// The option of the commands that show a skin: the code page of its 8-bit strings.
inline constexpr Option CodePageOption{
    "--codepage", "N|auto",
    "read the strings that the skin stores in 8 bits in code page N (1252, the default, 1250, 1251, 936, ...; "
    "overrides the environment variable TARNWICK_CODEPAGE), or with auto in the one that each control's "
    "Font.Charset names (RUSSIAN_CHARSET 1251, GB2312_CHARSET 936, ...; 1252 for DEFAULT_CHARSET)"};

/// Sets the code page of the skins' 8-bit strings: that of --codepage when given (a
/// usage error when it names none); else TARNWICK_CODEPAGE's, with a line on standard
/// error when that names none (1252 is taken then).
void applyCodePage(const char* command, const ParsedArgs& parsed);

/// A blank form made by the application object, turned into the skin of `file` by the
/// program's loader, steered by the reader's policy given (the program's by default). Null once the failure
/// is on standard error: "tarnwick-tool COMMAND: FILE: no such file" (the loader itself
/// passes over a missing file silently), or what else the path is when it is no
/// readable file ("is a folder"), or the loader's error as "CLASS: MESSAGE".
platform::TForm* loadSkinForm(const char* command, const std::string& file,
                              const platform::ReadPolicy& policy = platform::ReadPolicy::strict());

} // namespace tool
