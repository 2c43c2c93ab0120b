/*
 * Turns an object's published properties into flat lines for display, either values or events.
 * addLines walks the class's property table and descends into sub-objects, extending the dotted
 * path. Values are rendered through the skin writer, so they read as they would in the file;
 * events come from the stored form instead. The lines keep plain pointers to the objects and rows,
 * so they must not outlive the component.
 */
#include "properties.h"

#include "platform/core/collection.h"
#include "platform/text/ustring.h"
#include "platform/writer/valuecodec.h"

#include "formfile/objecttext.h"
#include "formfile/skinwriter.h"
#include "formfile/textcodec.h"

namespace designer {

using namespace platform;

namespace {

/// Sub-objects inside sub-objects go no deeper than this.
constexpr int MaxDepth = 4;

/// The value as the text rendering writes it: as the writer stores it, rendered.
std::string shownValue(const TPropInfo& row, const PropValue& value, const TComponent& root)
{
    // A value that the writer declines to write gives an empty text.
    formfile::compiler::SkinWriter out(16);
    if (!writePropertyValue(out, row, value, root)) return {};
    std::string text = formfile::ValueToText(out.take());
    std::erase(text, '\r');
    return text;
}

/// The handler that the file names for the event, as the rendering writes it; empty for
/// none.
std::string handlerOf(const StoredForm* stored, const TPersistent& object, std::string_view event)
{
    const StoredComponent* record = stored ? stored->find(dynamicAs<TComponent>(&object)) : nullptr;
    if (!record) return {};
    // Searched from the end, so the latest replacement of an event wins over earlier ones and over
    // the file's record. An empty value there means that the handler was taken away.
    for (auto it = record->replaced.rbegin(); it != record->replaced.rend(); ++it)
        if (formfile::equalsIgnoringAsciiCase(it->path, event)) return it->value.empty() ? std::string() : formfile::ValueToText(it->value);
    for (const StoredRecord& r : record->records)
        if (formfile::equalsIgnoringAsciiCase(stored->path(r), event)) return formfile::ValueToText(stored->slice(r.valueStart, r.end));
    return {};
}

void addLines(std::vector<PropertyLine>& lines, TPersistent& object, const TComponent& root, const std::string& prefix,
              int depth, bool events, const StoredForm* stored = nullptr)
{
    for (const TPropInfo* row : object.ClassType().properties()) {
        // Lets through either events or the rest. Sub-objects are not events, so an event listing
        // never descends and covers the component's own events only.
        if ((row->kind() == tkMethod) != events) continue;
        const PropValue value = object.GetPropValue(*row);
        PropertyLine line;
        line.path = prefix + std::string(row->Name);
        line.object = &object;
        line.row = row;
        line.depth = depth;
        // A reference to another object is shown as a value; only an object that belongs to its
        // owner is opened up.
        if (row->kind() == tkClass && row->role() != ClassRole::Reference) {
            auto* sub = dynamicAs<TPersistent>(std::get<TObject*>(value));
            line.isObject = true;
            line.text = "(" + (sub ? toUtf8(String(sub->ClassType().className())) : std::string("nil")) + ")";
            if (const auto* collection = dynamicAs<TCollection>(sub))
                line.text += " " + std::to_string(collection->Count()) + " items";
            // An index, because the recursion appends to the vector and may move its elements.
            const std::size_t at = lines.size();
            lines.push_back(line);
            // An object at depth 4 still has its line but is not opened. Collections show only
            // their count.
            if (!sub || dynamicAs<TCollection>(sub) || depth >= MaxDepth) continue;
            addLines(lines, *sub, root, line.path + ".", depth + 1, false);
            // An object counts as changed when anything below it does: a changed Font.Size also
            // marks Font.
            for (std::size_t i = at + 1; i < lines.size(); ++i) lines[at].changed = lines[at].changed || lines[i].changed;
            continue;
        }
        if (row->kind() == tkMethod) {
            line.text = handlerOf(stored, object, row->Name); // none is bound in a designer
            line.changed = !line.text.empty();
        } else {
            line.text = shownValue(*row, value, root);
            // A property without a default is always stored.
            line.changed = !row->HasDefault || !row->isInitialValue(value);
        }
        line.editable = !row->ReadOnly;
        lines.push_back(std::move(line));
    }
}

} // namespace

std::vector<PropertyLine> propertyLines(TComponent& component, const TComponent& root, bool events,
                                        const StoredForm* stored)
{
    std::vector<PropertyLine> lines;
    addLines(lines, component, root, "", 0, events, stored);
    return lines;
}

PropValue defaultValue(const TPropInfo& row) { return row.initialValue(); }

// For the path Font.Size on Button1 this gives "Button1.Font.Size".
std::string assignmentTarget(const PropertyLine& line, const TComponent& component)
{
    return toUtf8(component.Name()) + "." + line.path;
}

} // namespace designer
