#include "properties.h"

#include "platform/core/collection.h"
#include "platform/core/exceptions.h"
#include "platform/text/strutils.h"
#include "formfile/floatformat.h"
#include "platform/text/ustring.h"

#include <charconv>
#include <cstdint>

namespace designer {

using namespace platform;

namespace {

/// Sub-objects inside sub-objects go no deeper than this.
constexpr int MaxDepth = 4;

bool isString(TTypeKind kind) { return kind == tkString || kind == tkLString || kind == tkWString || kind == tkUString; }

/// A string as the rendering quotes it: runs of printable characters in quotes (a quote
/// doubled), every other character as #n.
std::string quoted(std::u16string_view text)
{
    if (text.empty()) return "''";
    std::string out;
    bool open = false;
    for (const char16_t c : text) {
        const bool plain = c >= 32 && c != 127;
        if (plain != open) {
            out += '\'';
            open = plain;
        }
        if (!plain) out += "#" + std::to_string(static_cast<unsigned>(c));
        else if (c == u'\'') out += "''";
        else out += toUtf8(std::u16string_view(&c, 1));
    }
    if (open) out += '\'';
    return out;
}

/// The value as the rendering writes it: identifiers of enumerations and of integer
/// tables, sets in brackets, strings quoted, references by name.
std::string shownValue(const TPropInfo& row, const PropValue& value, const TComponent& root)
{
    const TTypeInfo& type = *row.PropType;
    const auto* ordinal = std::get_if<std::int64_t>(&value);
    switch (type.Kind) {
    case tkInteger:
    case tkInt64:
        if (!ordinal) return {};
        if (const std::string_view ident = type.intToIdent(*ordinal); !ident.empty()) return std::string(ident);
        return std::to_string(*ordinal);
    case tkEnumeration: return ordinal ? std::string(type.enumName(*ordinal)) : std::string();
    case tkChar:
    case tkWChar: return ordinal ? quoted(String(1, static_cast<char16_t>(*ordinal))) : std::string();
    case tkSet: {
        std::string text = "[";
        for (std::size_t i = 0; ordinal && i < type.Names.size() && i < 32; ++i)
            if (*ordinal & (std::int64_t{1} << i)) text += (text.size() > 1 ? ", " : "") + std::string(type.Names[i]);
        return text + "]";
    }
    case tkClass: {
        const auto* component = dynamicAs<TComponent>(std::get<TObject*>(value));
        if (!component) return "nil";
        const TComponent* owner = component->Owner();
        return toUtf8(owner && owner != &root && component != &root ? owner->Name() + u"." + component->Name()
                                                                     : component->Name());
    }
    case tkFloat: {
        std::string text;
        formfile::appendGeneral(text, std::get<formfile::Extended>(value), 18);
        return text;
    }
    default:
        if (const auto* text = std::get_if<String>(&value)) return quoted(*text);
        return {};
    }
}

void addLines(std::vector<PropertyLine>& lines, TPersistent& object, const TComponent& root, const std::string& prefix,
              int depth, bool events)
{
    for (const TPropInfo* row : object.ClassType().properties()) {
        if ((row->kind() == tkMethod) != events) continue;
        const PropValue value = object.GetPropValue(*row);
        PropertyLine line;
        line.path = prefix + std::string(row->Name);
        line.object = &object;
        line.row = row;
        line.depth = depth;
        if (row->kind() == tkClass && row->role() != ClassRole::Reference) {
            auto* sub = dynamicAs<TPersistent>(std::get<TObject*>(value));
            line.isObject = true;
            line.text = "(" + (sub ? toUtf8(String(sub->ClassType().className())) : std::string("nil")) + ")";
            if (const auto* collection = dynamicAs<TCollection>(sub))
                line.text += " " + std::to_string(collection->Count()) + " items";
            const std::size_t at = lines.size();
            lines.push_back(line);
            if (!sub || dynamicAs<TCollection>(sub) || depth >= MaxDepth) continue;
            addLines(lines, *sub, root, line.path + ".", depth + 1, false);
            for (std::size_t i = at + 1; i < lines.size(); ++i) lines[at].changed = lines[at].changed || lines[i].changed;
            continue;
        }
        if (row->kind() == tkMethod) {
            line.text = ""; // no handler is bound in a designer
        } else {
            line.text = shownValue(*row, value, root);
            // A property without a default is always stored.
            line.changed = !row->HasDefault || !row->isInitialValue(value);
        }
        line.editable = !row->ReadOnly && row->kind() != tkMethod && row->kind() != tkFloat;
        lines.push_back(std::move(line));
    }
}

/// A string in the rendering's notation: quoted runs ('it''s') and character codes (#9),
/// joined by + across lines; false for a text that is not one.
bool parseQuoted(std::string_view text, String& out)
{
    std::string run;
    std::size_t i = 0;
    const auto flush = [&] {
        out += fromUtf8(run);
        run.clear();
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '+') {
            ++i;
        } else if (c == '\'') {
            for (++i;; ++i) {
                if (i >= text.size()) return false;
                if (text[i] == '\'') {
                    if (i + 1 < text.size() && text[i + 1] == '\'') {
                        run += '\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                run += text[i];
            }
            flush();
        } else if (c == '#') {
            std::uint32_t code = 0;
            const char* end = text.data() + text.size();
            const auto [ptr, error] = std::from_chars(text.data() + i + 1, end, code);
            if (error != std::errc() || code > 0xFFFF) return false;
            out += static_cast<char16_t>(code);
            i = static_cast<std::size_t>(ptr - text.data());
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<PropertyLine> propertyLines(TComponent& component, const TComponent& root, bool events)
{
    std::vector<PropertyLine> lines;
    addLines(lines, component, root, "", 0, events);
    return lines;
}

PropValue defaultValue(const TPropInfo& row) { return row.initialValue(); }

PropValue parseValue(const TPropInfo& row, const std::string& text, const TComponent& root)
{
    const TTypeInfo& type = *row.PropType;
    const auto invalid = [] { return EReadError("Invalid property value"); };
    const auto trimmed = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    const std::string_view word = trimmed(text);
    switch (type.Kind) {
    case tkInteger:
    case tkInt64: {
        std::int32_t ident = 0;
        if (type.identToInt(word, ident)) return std::int64_t{ident};
        std::int64_t n = 0;
        const char* end = word.data() + word.size();
        const bool hex = word.starts_with('$');
        const auto [ptr, error] = std::from_chars(word.data() + (hex ? 1 : 0), end, n, hex ? 16 : 10);
        if (word.empty() || error != std::errc() || ptr != end || type.truncate(n) != n) throw invalid();
        return n;
    }
    case tkEnumeration: {
        const int ordinal = type.enumValue(word);
        if (ordinal < 0) throw invalid();
        return std::int64_t{ordinal};
    }
    case tkSet: {
        std::string_view inner = word;
        if (!inner.starts_with('[') || !inner.ends_with(']')) throw invalid();
        inner = inner.substr(1, inner.size() - 2);
        std::int64_t bits = 0;
        while (!trimmed(inner).empty()) {
            const std::size_t comma = inner.find(',');
            const std::string_view name = trimmed(inner.substr(0, comma));
            std::size_t member = 0;
            while (member < type.Names.size() && !SameText(fromUtf8(type.Names[member]), fromUtf8(name))) ++member;
            if (member >= type.Names.size() || member >= 32) throw invalid();
            bits |= std::int64_t{1} << member;
            inner = comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
        }
        return bits;
    }
    case tkChar:
    case tkWChar: {
        const String chars = fromUtf8(text);
        if (chars.size() != 1) throw invalid();
        return std::int64_t{chars[0]};
    }
    case tkClass: {
        if (row.role() != ClassRole::Reference) throw invalid();
        if (word.empty()) return static_cast<TObject*>(nullptr);
        TComponent* found = root.FindComponent(fromUtf8(word));
        if (!found && SameText(root.Name(), fromUtf8(word))) found = const_cast<TComponent*>(&root);
        if (!found || !type.ClassType || !found->ClassType().inheritsFrom(type.ClassType())) throw invalid();
        return static_cast<TObject*>(found);
    }
    default:
        if (isString(type.Kind)) {
            // Quoted as the rendering quotes it, or else taken as it stands.
            String quoted;
            if ((word.starts_with('\'') || word.starts_with('#')) && parseQuoted(word, quoted)) return quoted;
            return fromUtf8(text);
        }
        throw invalid();
    }
}

} // namespace designer
