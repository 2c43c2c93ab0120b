#pragma once
// Assigning a value in the text notation to `Component.Property[.Sub]` as a read would
// apply it; paths are resolved as the reader resolves them (PathResolver).

#include "platform/core/component.h"
#include "platform/reader/pathresolver.h"
#include "platform/reader/storedform.h"

#include <string_view>
#include <utility>

namespace platform {

/// A property assignment in the text notation: `target` is "Component.Property[.Sub]"
/// (the root by its own name), `valueText` the value as the text rendering writes it
/// ('OK', [fsBold], Edit1, 12, ...). The value is applied as a read applies a record;
/// an event handler's name and a value that a class streams by its own code but does
/// not keep are kept in `stored` (when given) for the writer. Fails with the reader's message: "Component %s
/// not found", "Property %s does not exist", "Invalid property value", a naming
/// error, ...; a value that is no value of the text notation is "Invalid property value".
void AssignProperty(TComponent& root, std::string_view target, std::string_view valueText, StoredForm* stored);

} // namespace platform
