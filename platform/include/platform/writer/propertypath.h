#pragma once
// Property paths as a skin's records and the text notation name them ("Font.Style",
// "Items.Strings"): resolving one to the object and row it names, and assigning a value
// in the text notation to `Component.Property[.Sub]` as a read would apply it.

#include "platform/core/component.h"
#include "platform/reader/storedform.h"

#include <string_view>
#include <utility>

namespace platform {

/// What a property path names in an object.
struct PathTarget {
    /// The object whose property the last part names (null when an inner part names a
    /// property that holds no object).
    TPersistent* object = nullptr;
    /// The row of the last part; null for a value that the object streams by its own
    /// code, or for none.
    const TPropInfo* row = nullptr;
    /// The place in the class's declared order: the index of the first part's row among
    /// the properties of the object's class, then that of the next part in the class of
    /// what it holds; a value streamed by the class's own code comes after every row of
    /// its level. Equal to OrderAfterRows in the first place when nothing is named.
    std::pair<int, int> order{};
};

inline constexpr int OrderAfterRows = 1 << 20;

/// Walks `path` from `instance` as the reader does, without reading or failing.
PathTarget resolvePropertyPath(TPersistent& instance, std::string_view path);

/// A property assignment in the text notation: `target` is "Component.Property[.Sub]"
/// (the root by its own name), `valueText` the value as the text rendering writes it
/// ('OK', [fsBold], Edit1, 12, ...). The value is applied as a read applies a record;
/// an event handler's name and a value that a class streams by its own code are kept in
/// `stored` (when given) for the writer. Fails with the reader's message: "Component %s
/// not found", "Property %s does not exist", "Invalid property value", a naming
/// error, ...; a value that is no value of the text notation is "Invalid property value".
void AssignProperty(TComponent& root, std::string_view target, std::string_view valueText, StoredForm* stored);

} // namespace platform
