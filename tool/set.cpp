// tarnwick-tool set: loads a skin as load does, sets properties to values in the text
// notation, and writes the result: every record that no assignment changed as it stood,
// or, with --canonical, every record in the writer's own form and order.

#include "commands.h"
#include "io.h"
#include "skinform.h"

#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/writer/filereplace.h"
#include "platform/writer/formwriter.h"
#include "platform/writer/propertypath.h"

#include "formfile/reader.h"

#include <iostream>

namespace tool {

using namespace platform;

namespace {

/// The resolution that the skin's root record was designed at (its PixelsPerInch), or 0
/// when it holds none: the form is loaded at that resolution, so that nothing is scaled.
int designResolution(const std::string& file)
{
    try {
        const std::string skin = readInput(file);
        formfile::TReader in(skin);
        in.ReadSignature();
        in.ReadPrefix();
        in.ReadStr();
        in.ReadStr();
        const TPropInfo& resolution = TForm::classInfo().rowOf(props::form::PixelsPerInch);
        while (!in.EndOfList()) {
            const std::string path = in.ReadStr();
            if (TForm::classInfo().findProperty(path) == &resolution && in.NextValue() != formfile::vaIdent)
                return in.ReadInteger();
            in.SkipValue();
        }
    } catch (const formfile::Exception&) {
        // The load says what is wrong with the skin.
    }
    return 0;
}

struct Assignment {
    std::string target;
    std::string value;
};

} // namespace

int runSet(const ParsedArgs& parsed)
{
    if (parsed.positional.empty()) throw UsageError{"expects a skin file"};
    const bool inPlace = parsed.has("--in-place");
    if (inPlace == parsed.has("-o")) throw UsageError{"expects either -o OUT or --in-place"};
    const std::string& skin = parsed.positional[0];
    if (inPlace && skin == "-") throw UsageError{"cannot write standard input in place"};
    std::vector<Assignment> assignments;
    for (std::size_t i = 1; i < parsed.positional.size(); ++i) {
        const std::string& word = parsed.positional[i];
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw UsageError{"'" + word + "' is no assignment; an assignment is Component.Property=VALUE"};
        assignments.push_back({word.substr(0, equals), word.substr(equals + 1)});
    }
    applyCodePage("set", parsed);
    if (const int resolution = designResolution(skin); resolution > 0) Screen()->SetPixelsPerInch(resolution);

    StoredForm stored;
    lenient::LenientPolicy liberties([](const std::string& line) { std::cerr << "lenient: " << line << "\n"; });
    ReadPolicy strict;
    ReadPolicy& policy = parsed.has("--lenient") ? static_cast<ReadPolicy&>(liberties) : strict;
    policy.keepStoredIn(&stored);
    TForm* form = loadSkinForm("set", skin, policy);
    if (!form) return 1;
    NoteLoadedValues(stored, *form);
    for (const Assignment& a : assignments) {
        try {
            AssignProperty(*form, a.target, a.value, &stored);
        } catch (const formfile::Exception& e) {
            std::cerr << "tarnwick-tool set: " << a.target << ": " << e.message() << "\n";
            return 1;
        }
    }
    const std::string bytes =
        WriteComponentTree(*form, &stored, parsed.has("--canonical") ? WriteMode::Canonical : WriteMode::Stored);
    if (inPlace) ReplaceFileContents(skin, bytes);
    else if (const std::string out = parsed.value("-o"); out == "-") writeOutput(out, bytes);
    else ReplaceFileContents(out, bytes);
    return 0;
}

} // namespace tool
