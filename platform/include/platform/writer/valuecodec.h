#pragma once
// The values of published properties in the writer's form, by the kind of their type:
// integers in the smallest tag (or the identifier their type's table has for them),
// enumerations and Booleans by name, sets by their members in ordinal order, texts by
// their UTF-8 and UTF-16 sizes, floats as 80-bit, references by name, collections with
// their items' records. The reader is the other half: what one writes, the other reads
// back to the same value.

#include "platform/core/component.h"
#include "platform/core/typinfo.h"

#include "formfile/skinwriter.h"

#include <string>

namespace platform {

/// Writes `value` of the property of `row` as the writer stores it, tag first; false
/// (nothing written) for a kind that the writer does not store as a value (events,
/// sub-objects, which are stored as their own properties' records).
bool writePropertyValue(formfile::compiler::SkinWriter& out, const TPropInfo& row, const PropValue& value,
                        const TComponent& root);

/// An identifier as the writer stores it: False, True, Null and nil (any letter case)
/// as their bare tags, any other as vaIdent.
void writeIdentifier(formfile::compiler::SkinWriter& out, std::string_view utf8);

/// One record that the writer stores for an object: the path from the component down
/// to the property, the value's bytes, the object and the row or own value it belongs
/// to, and its place in the class's declared order.
struct WrittenValue {
    std::string path;
    std::string value;
    const TPersistent* object = nullptr;
    const TPropInfo* row = nullptr;
    std::pair<int, int> order{};
    const TOwnValue* own = nullptr;
};

/// The records that the writer stores for `object` (a component, a sub-object or a
/// collection item) in the class's declared order, ancestors first, each only where its
/// stored rule says so (not where it follows the parent's value, see ParentRows), then
/// the values of the class's own code that it stores wherever it holds one; paths start with `prefix`, orders with `outer` when it is not
/// negative (the property of the component that holds the sub-object).
void storedValues(const TPersistent& object, const TComponent& root, std::vector<WrittenValue>& out,
                  const std::string& prefix = {}, int outer = -1);

} // namespace platform
