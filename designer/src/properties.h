#pragma once
// The published properties of a component as the inspector lists them: each value in
// the notation of the text rendering, as the writer would store it, and whether it
// differs from the default.

#include "platform/core/component.h"
#include "platform/reader/storedform.h"

#include <string>
#include <vector>

namespace designer {

using platform::PropValue;
using platform::TComponent;
using platform::TPersistent;
using platform::TPropInfo;

/// One line of the inspector.
struct PropertyLine {
    /// The property's path from the component: "Caption", "Font.Height".
    std::string path;
    /// The object that holds it (the component, or a sub-object of it) and its row there.
    TPersistent* object = nullptr;
    const TPropInfo* row = nullptr;
    /// How deep in sub-objects: 0 for the component's own properties.
    int depth = 0;
    /// The value as the rendering writes it; a sub-object's class in parentheses.
    std::string text;
    /// Whether the value (for a sub-object: one of its values) differs from the default.
    bool changed = false;
    /// A sub-object, whose properties follow on the lines below it.
    bool isObject = false;
    /// Whether the inspector can take a value typed for it.
    bool editable = false;
};

/// The lines of the component's published properties (events on a page of their own:
/// `events` lists those instead, each with the handler that the file names for it as
/// `stored` kept it), sub-objects followed by their own.
std::vector<PropertyLine> propertyLines(TComponent& component, const TComponent& root, bool events = false,
                                        const platform::StoredForm* stored = nullptr);

/// The path by which the path assigner names the line's property of `component` (the
/// component whose lines they are): "Button1.Font.Height", the form by its own name.
std::string assignmentTarget(const PropertyLine& line, const TComponent& component);

/// The value that Reset gives the property: its default, or a new object's value.
PropValue defaultValue(const TPropInfo& row);

} // namespace designer
