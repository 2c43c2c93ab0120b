// tarnwick-tool load: what the program does between creating its blank form and wiring
// the buttons, without a display; then the form and every component it owns, and with
// --props the values each holds, as the writer writes them.

#include "commands.h"
#include "io.h"
#include "skinform.h"

#include "platform/core/component.h"
#include "platform/forms/forms.h"
#include "platform/text/ustring.h"
#include "platform/writer/formwriter.h"

#include "formfile/objecttext.h"
#include "formfile/textcodec.h"

#include <iostream>
#include <string>
#include <unordered_map>

namespace {

using namespace platform;

/// The values the component holds, as the writer writes them for a component that
/// nothing changed since the read: its records as they stood, each as its rendering
/// writes it.
void printProperties(std::string& out, const TComponent& component, const StoredForm& stored)
{
    for (const auto& [path, value] : KeptRecords(component, stored)) {
        // The lines of a value that goes on over several end with LF like the rest.
        std::string text = formfile::ValueToText(value);
        std::erase(text, '\r');
        out.append("  ").append(path).append(" = ").append(text).append("\n");
    }
}

void printComponent(std::string& out, const TComponent& component, const StoredForm* props)
{
    // A skin names a few classes over and over: each class's name is converted once.
    static std::unordered_map<const ClassInfo*, std::string> classNames;
    auto [name, made] = classNames.try_emplace(&component.ClassType());
    if (made) name->second = toUtf8(component.ClassName());
    formfile::appendUtf8(out, component.Name());
    out += '\t';
    out += name->second;
    out += '\t';
    if (const TComponent* parent = component.GetParentComponent()) formfile::appendUtf8(out, parent->Name());
    out += '\n';
    if (props) printProperties(out, component, *props);
}

} // namespace

namespace tool {

int runLoad(const ParsedArgs& parsed)
{
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    // The values are listed from what the read kept of the skin as stored.
    StoredForm stored;
    ReadPolicy keeping;
    keeping.keepStoredIn(&stored);
    const StoredForm* props = parsed.has("--props") ? &stored : nullptr;
    const TForm* form = loadSkinForm("load", parsed.positional[0], props ? keeping : ReadPolicy::strict());
    if (!form) return 1;
    // The listing is gathered in one buffer and written a block at a time: a skin may
    // list a hundred thousand components.
    constexpr std::size_t block = std::size_t{1} << 16;
    std::string out;
    out.reserve(2 * block);
    const auto writeOut = [&out] {
        std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
        out.clear();
    };
    printComponent(out, *form, props);
    // The components lie wherever they were made: each is asked for a few lines ahead
    // of its turn, so that the walk does not wait on memory at every one.
    constexpr int ahead = 8;
    const int count = form->ComponentCount();
    for (int i = 0; i < count; ++i) {
        if (i + ahead < count) {
            const auto* next = reinterpret_cast<const char*>(form->Components(i + ahead));
            for (int line = 0; line < 3; ++line) __builtin_prefetch(next + 64 * line);
        }
        printComponent(out, *form->Components(i), props);
        if (out.size() >= block) writeOut();
    }
    writeOut();
    return 0;
}

} // namespace tool
