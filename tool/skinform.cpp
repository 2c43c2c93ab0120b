/*
 * Settles the ANSI code page and loads a skin into a new form, steps the commands take in that
 * order. A bad option throws UsageError, while an unreadable or malformed file is reported on
 * standard error and gives null.
 */
#include "skinform.h"

#include "io.h"

#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "platform/text/codepage.h"
#include "platform/text/ustring.h"
#include "program/ombrelu.h"

#include "formfile/exception.h"

#include <iostream>

namespace tool {

using namespace platform;

void applyCodePage(const char* command, const ParsedArgs& parsed)
{
    if (parsed.has("--codepage")) {
        const std::string value = parsed.value("--codepage");
        const std::optional<int> codePage = parseCodePage(value);
        if (!codePage)
            throw UsageError{"unknown code page '" + value + "'; a code page is a number such as 1251 that this "
                             "machine has the table of, or auto"};
        setAnsiCodePage(*codePage);
        // The option wins outright: the environment is not consulted, so a bad value there goes
        // unmentioned.
        return;
    }
    std::string error;
    const std::optional<int> fromEnvironment = codePageFromEnvironment(&error);
    // Unlike a bad option, a bad environment value only warns, and the command goes on.
    if (!error.empty()) std::cerr << "tarnwick-tool " << command << ": " << error << "; reading in 1252\n";
    setAnsiCodePage(fromEnvironment.value_or(DefaultCodePage));
}

TForm* loadSkinForm(const char* command, const std::string& file, const ReadPolicy& policy)
{
    // Checked before the form is created, so an unreadable file costs no form.
    if (const std::string why = whyUnreadable(file); !why.empty()) {
        std::cerr << "tarnwick-tool " << command << ": " << file << ": " << why << "\n";
        return nullptr;
    }
    const String path = fromUtf8(file);
    TForm* form = Application()->CreateForm<TForm>();
    try {
        OmbrelU::LoadComponentFromBinFile(form, path, policy);
    } catch (const formfile::Exception& e) {
        std::cerr << e.className() << ": " << e.message() << "\n";
        return nullptr;
    }
    return form;
}

} // namespace tool
