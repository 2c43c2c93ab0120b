// tarnwick-tool load: what the program does between creating its blank form and wiring
// the buttons, without a display; then the form and every component it owns, and with
// --props the stored property values that differ from their defaults.

#include "commands.h"
#include "io.h"
#include "skinform.h"

#include "platform/core/collection.h"
#include "platform/core/component.h"
#include "platform/forms/forms.h"
#include "platform/text/ustring.h"

#include "formfile/objecttext.h"
#include "formfile/skinwriter.h"
#include "formfile/textcodec.h"

#include <iostream>
#include <string>
#include <unordered_map>

namespace {

using namespace platform;

bool differsFromDefault(const TPropInfo& prop, const PropValue& value)
{
    if (!prop.HasDefault) return true;
    return !prop.isInitialValue(value);
}

// A text that the ANSI code page holds whole is stored in its bytes, as the writers of
// most skins stored it (the rendering writes them as they stand); any other as the
// writer's wide text (each character outside ASCII rendered as #n).
void writeString(formfile::compiler::SkinWriter& out, std::u16string_view text)
{
    bool lossy = false;
    const std::string ansi = formfile::encodeAnsi(text, &lossy);
    if (lossy) out.writeText(text);
    else out.writeAnsiText(ansi);
}

// The value as the writer stores it, tag first; empty for a kind it does not write.
std::string storedValue(const TPropInfo& prop, const PropValue& value, const TComponent& root)
{
    formfile::compiler::SkinWriter out(16);
    const TTypeInfo& type = *prop.PropType;
    switch (type.Kind) {
    case tkInteger: {
        const std::int64_t n = std::get<std::int64_t>(value);
        if (const std::string_view ident = type.intToIdent(n); !ident.empty()) out.writeIdent(ident);
        else out.writeInteger(n);
        break;
    }
    case tkInt64: out.writeInteger(std::get<std::int64_t>(value)); break;
    case tkChar:
    case tkWChar: writeString(out, String(1, static_cast<char16_t>(std::get<std::int64_t>(value)))); break;
    case tkEnumeration: out.writeIdent(type.enumName(std::get<std::int64_t>(value))); break;
    case tkSet: {
        const std::int64_t bits = std::get<std::int64_t>(value);
        out.writeTag(formfile::vaSet);
        for (std::size_t i = 0; i < type.Names.size() && i < 32; ++i)
            if (bits & (std::int64_t{1} << i)) out.writeName(type.Names[i]);
        out.writeEndMarker();
        break;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: writeString(out, std::get<String>(value)); break;
    case tkFloat: out.writeExtended(std::get<formfile::Extended>(value)); break;
    case tkClass: {
        // A component of another root is named with its owner's name in front.
        const auto* component = dynamicAs<TComponent>(std::get<TObject*>(value));
        if (!component) {
            out.writeTag(formfile::vaNil);
            break;
        }
        const TComponent* owner = component->Owner();
        const String name = owner && owner != &root && component != &root ? owner->Name() + u"." + component->Name()
                                                                          : component->Name();
        out.writeIdent(toUtf8(name));
        break;
    }
    default: break;
    }
    return out.take();
}

// The value as the text rendering writes it on a property line of the root's records;
// the lines of a value that goes on over several end with LF like the rest.
std::string valueText(const TPropInfo& prop, const PropValue& value, const TComponent& root)
{
    const std::string stored = storedValue(prop, value, root);
    if (stored.empty()) return {};
    std::string text = formfile::ValueToText(stored);
    std::erase(text, '\r');
    return text;
}

void printProperties(std::string& out, const TPersistent& object, const TComponent& root, const std::string& prefix,
                     int depth)
{
    for (const TPropInfo* prop : object.ClassType().properties()) {
        if (prop->kind() == tkMethod) continue; // no handler survives a load
        if (!prop->Stored) continue;            // derived from others, or written in the object header
        const PropValue value = object.GetPropValue(*prop);
        const std::string path = prefix + std::string(prop->Name);
        if (prop->kind() == tkClass && prop->role() != ClassRole::Reference) {
            const auto* sub = dynamicAs<TPersistent>(std::get<TObject*>(value));
            if (!sub || depth > 4) continue;
            if (const auto* collection = dynamicAs<TCollection>(sub)) {
                for (int i = 0; i < collection->Count(); ++i)
                    printProperties(out, *collection->Items(i), root, path + "[" + std::to_string(i) + "].", depth + 1);
                continue;
            }
            printProperties(out, *sub, root, path + ".", depth + 1);
            continue;
        }
        if (!differsFromDefault(*prop, value)) continue;
        out.append("  ").append(path).append(" = ").append(valueText(*prop, value, root)).append("\n");
    }
}

void printInteger(std::string& out, std::string_view path, std::int64_t value)
{
    formfile::compiler::SkinWriter stored(8);
    stored.writeInteger(value);
    out.append("  ").append(path).append(" = ").append(formfile::ValueToText(stored.take())).append("\n");
}

// What a component writes by its own code after its published properties: a form's
// TextHeight, and the designer's position of a component that is no control.
void printOwnValues(std::string& out, const TComponent& component)
{
    if (const auto* form = dynamicAs<TCustomForm>(&component); form && form->TextHeight() != 0)
        printInteger(out, "TextHeight", form->TextHeight());
    if (dynamicAs<TControl>(&component)) return;
    const auto info = static_cast<std::uint32_t>(component.DesignInfo());
    if (info & 0xFFFFu) printInteger(out, "Left", static_cast<std::int16_t>(info & 0xFFFFu));
    if (info >> 16) printInteger(out, "Top", static_cast<std::int16_t>(info >> 16));
}

void printComponent(std::string& out, const TComponent& component, const TComponent& root, bool props)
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
    if (!props) return;
    printProperties(out, component, root, {}, 0);
    printOwnValues(out, component);
}

} // namespace

namespace tool {

int runLoad(const ParsedArgs& parsed)
{
    const bool props = parsed.has("--props");
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    const TForm* form = loadSkinForm("load", parsed.positional[0]);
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
    printComponent(out, *form, *form, props);
    // The components lie wherever they were made: each is asked for a few lines ahead
    // of its turn, so that the walk does not wait on memory at every one.
    constexpr int ahead = 8;
    const int count = form->ComponentCount();
    for (int i = 0; i < count; ++i) {
        if (i + ahead < count) {
            const auto* next = reinterpret_cast<const char*>(form->Components(i + ahead));
            for (int line = 0; line < 3; ++line) __builtin_prefetch(next + 64 * line);
        }
        printComponent(out, *form->Components(i), *form, props);
        if (out.size() >= block) writeOut();
    }
    writeOut();
    return 0;
}

} // namespace tool
