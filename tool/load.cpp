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

#include <iostream>
#include <string>

namespace {

using namespace platform;

// A string in the text rendering's notation: printable runs quoted (a quote doubled),
// control characters as #nnn.
std::string quoted(const String& text)
{
    std::string out;
    bool open = false;
    for (char16_t c : text) {
        if (c < 32) {
            if (open) out += '\'';
            open = false;
            out += '#' + std::to_string(static_cast<int>(c));
            continue;
        }
        if (!open) out += '\'';
        open = true;
        if (c == u'\'') out += "''";
        else out += toUtf8(std::u16string_view(&c, 1));
    }
    if (open) out += '\'';
    return out.empty() ? "''" : out;
}

std::string setText(const TTypeInfo& type, std::int64_t bits)
{
    std::string out = "[";
    for (std::size_t i = 0; i < type.Names.size() && i < 32; ++i) {
        if (!(bits & (std::int64_t{1} << i))) continue;
        if (out.size() > 1) out += ", ";
        out += type.Names[i];
    }
    return out + "]";
}

bool differsFromDefault(const TPropInfo& prop, const PropValue& value)
{
    if (!prop.HasDefault) return true;
    return value != prop.initialValue();
}

// The value as the writer would store it, on one line; empty when it is not written.
std::string valueText(const TPropInfo& prop, const PropValue& value)
{
    const TTypeInfo& type = *prop.PropType;
    switch (type.Kind) {
    case tkInteger: {
        const std::int64_t n = std::get<std::int64_t>(value);
        const std::string_view ident = type.intToIdent(n);
        return ident.empty() ? std::to_string(n) : std::string(ident);
    }
    case tkInt64: return std::to_string(std::get<std::int64_t>(value));
    case tkChar:
    case tkWChar: return quoted(String(1, static_cast<char16_t>(std::get<std::int64_t>(value))));
    case tkEnumeration: return std::string(type.enumName(std::get<std::int64_t>(value)));
    case tkSet: return setText(type, std::get<std::int64_t>(value));
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: return quoted(std::get<String>(value));
    case tkFloat: return std::to_string(static_cast<double>(std::get<formfile::Extended>(value).toLongDouble()));
    case tkClass: {
        const auto* component = dynamicAs<TComponent>(std::get<TObject*>(value));
        return component ? toUtf8(component->Name()) : std::string("nil");
    }
    default: return {};
    }
}

void printProperties(const TPersistent& object, const std::string& prefix, int depth)
{
    for (const TPropInfo* prop : object.ClassType().properties()) {
        if (prop->Name == "Name" && prefix.empty()) continue; // written in the object header
        if (prop->kind() == tkMethod) continue;               // no handler survives a load
        if (!prop->Stored) continue;                          // derived from another, never written
        const PropValue value = object.GetPropValue(*prop);
        const std::string path = prefix + std::string(prop->Name);
        if (prop->kind() == tkClass && prop->role() != ClassRole::Reference) {
            const auto* sub = dynamicAs<TPersistent>(std::get<TObject*>(value));
            if (!sub || depth > 4) continue;
            if (const auto* collection = dynamicAs<TCollection>(sub)) {
                for (int i = 0; i < collection->Count(); ++i)
                    printProperties(*collection->Items(i), path + "[" + std::to_string(i) + "].", depth + 1);
                continue;
            }
            printProperties(*sub, path + ".", depth + 1);
            continue;
        }
        if (!differsFromDefault(*prop, value)) continue;
        std::cout << "  " << path << " = " << valueText(*prop, value) << "\n";
    }
}

void printComponent(const TComponent& component, bool props)
{
    const TComponent* parent = component.GetParentComponent();
    std::cout << toUtf8(component.Name()) << '\t' << toUtf8(component.ClassName()) << '\t'
              << (parent ? toUtf8(parent->Name()) : std::string()) << '\n';
    if (props) printProperties(component, {}, 0);
}

} // namespace

namespace tool {

int runLoad(const Args& args)
{
    bool props = false;
    std::vector<std::string> positional;
    for (const std::string& word : args) {
        if (word == "--props") props = true;
        else if (word.size() > 1 && word[0] == '-') throw UsageError{"unknown option " + word};
        else positional.push_back(word);
    }
    if (positional.size() != 1) throw UsageError{"expects one skin file"};
    const TForm* form = loadSkinForm("load", positional[0]);
    if (!form) return 1;
    printComponent(*form, props);
    for (int i = 0; i < form->ComponentCount(); ++i) printComponent(*form->Components(i), props);
    return 0;
}

} // namespace tool
