/*
 * Encodes the current property values of live objects as the bytes a form stores. storedValues
 * walks an object's property rows, drops those that need no storing, and has writePropertyValue
 * encode each of the others into a buffer of its own. Sub-objects are flattened by recursion under
 * a longer path, while a collection becomes one value whose items go back through storedValues.
 * Results are appended to the caller's vector with an order key and are not sorted here.
 */
#include "platform/writer/valuecodec.h"

#include "platform/core/collection.h"
#include "platform/core/persistent.h"
#include "platform/writer/propertypath.h"

#include "formfile/textcodec.h"
#include "formfile/valuetype.h"

namespace platform {

using formfile::compiler::SkinWriter;

// The four names in the table have tags of their own, so an enumeration value called "true" in any
// ASCII case is stored as the vaTrue tag and not as an identifier.
void writeIdentifier(SkinWriter& out, std::string_view utf8)
{
    static constexpr std::pair<std::string_view, formfile::TValueType> bare[] = {
        {"False", formfile::vaFalse}, {"True", formfile::vaTrue}, {"Null", formfile::vaNull}, {"nil", formfile::vaNil}};
    for (const auto& [name, tag] : bare)
        if (formfile::equalsIgnoringAsciiCase(utf8, name)) {
            out.writeTag(tag);
            return;
        }
    out.writeIdent(utf8);
}

namespace {

/// A component by its name, or by its owner's name and its own when it belongs to
/// another root.
std::string referenceName(const TComponent& component, const TComponent& root)
{
    // With root Form1, a component Table1 owned by Data1 gives "Data1.Table1"; one owned by Form1,
    // one without an owner, and the root itself give the bare name.
    const TComponent* owner = component.Owner();
    if (owner && owner != &root && &component != &root) return toUtf8(owner->Name() + u"." + component.Name());
    return toUtf8(component.Name());
}

void writeCollection(SkinWriter& out, const TCollection& collection, const TComponent& root)
{
    out.writeTag(formfile::vaCollection);
    std::vector<WrittenValue> values;
    for (int i = 0; i < collection.Count(); ++i) {
        out.writeTag(formfile::vaList);
        // storedValues appends, so without clearing, each item would repeat the values of the
        // items before it.
        values.clear();
        storedValues(*collection.Items(i), root, values);
        for (const WrittenValue& value : values) {
            out.writeName(value.path);
            // The value is already encoded, tag included, so its bytes are copied unchanged.
            for (const char byte : value.value) out.writeByte(static_cast<std::uint8_t>(byte));
        }
        out.writeEndMarker();
    }
    // Each item's list has closed with its own marker; this one closes the collection.
    out.writeEndMarker();
}

} // namespace

// Returns false only before anything has been written, so the caller can drop the value without
// leaving partial bytes in out.
bool writePropertyValue(SkinWriter& out, const TPropInfo& row, const PropValue& value, const TComponent& root)
{
    const TTypeInfo& type = *row.PropType;
    const auto ordinal = [&value] {
        const auto* n = std::get_if<std::int64_t>(&value);
        // A value that holds no integer counts as 0.
        return n ? *n : 0;
    };
    switch (type.Kind) {
    case tkInteger:
        if (const std::string_view ident = type.intToIdent(ordinal()); !ident.empty()) out.writeIdent(ident);
        else out.writeInteger(ordinal());
        return true;
    case tkInt64: out.writeInteger(ordinal()); return true;
    case tkChar:
    case tkWChar: {
        const char16_t c = static_cast<char16_t>(ordinal());
        out.writeText(std::u16string_view(&c, 1));
        return true;
    }
    case tkEnumeration: writeIdentifier(out, type.enumName(ordinal())); return true;
    case tkSet: {
        const std::int64_t bits = ordinal();
        out.writeTag(formfile::vaSet);
        // Bit i stands for the i-th name: bits 5 (binary 101) writes Names[0] and Names[2]. Bits
        // without a name are left out.
        for (std::size_t i = 0; i < type.Names.size() && i < 32; ++i)
            if (bits & (std::int64_t{1} << i)) out.writeName(type.Names[i]);
        out.writeEndMarker();
        return true;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: {
        const auto* text = std::get_if<String>(&value);
        out.writeText(text ? std::u16string_view(*text) : std::u16string_view());
        return true;
    }
    case tkFloat: {
        const auto* f = std::get_if<formfile::Extended>(&value);
        out.writeExtended(f ? *f : formfile::Extended{});
        return true;
    }
    case tkClass: {
        const auto* held = std::get_if<TObject*>(&value);
        const TObject* object = held ? *held : nullptr;
        if (row.role() == ClassRole::Collection) {
            const auto* collection = dynamicAs<TCollection>(object);
            if (!collection) return false;
            writeCollection(out, *collection, root);
            return true;
        }
        // A sub-object has no value of its own; storedValues writes its properties under dotted
        // paths instead.
        if (row.role() == ClassRole::SubObject) return false;
        const auto* component = dynamicAs<TComponent>(object);
        // An object that is not a component is written as nil too, just like a null reference.
        if (!component) out.writeTag(formfile::vaNil);
        else out.writeIdent(referenceName(*component, root));
        return true;
    }
    default: return false;
    }
}

namespace {

/// Whether the value of `row` is one that the object takes from its parent while the
/// flag beside it is set, and the flag is set: it is not stored then.
bool followsParent(const TPersistent& object, const TPropInfo& row)
{
    const ParentRows& parents = object.ClassType().parentRows();
    bool isFlag = false;
    const std::size_t rule = parents.ruleOf(row.key(), isFlag);
    // The flag row itself is not held back, since it has to be stored whatever its setting.
    if (rule == parents.count || isFlag || !parents.flag[rule]) return false;
    return fromPropValue<bool>(object.GetPropValue(*parents.flag[rule]));
}

} // namespace

void storedValues(const TPersistent& object, const TComponent& root, std::vector<WrittenValue>& out,
                  const std::string& prefix, int outer)
{
    const auto rows = object.ClassType().properties();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TPropInfo& row = *rows[i];
        // A read-only sub-object still passes, because what gets stored is its properties and not
        // the reference.
        if (!row.Stored || (row.ReadOnly && row.role() != ClassRole::SubObject)) continue;
        if (row.kind() == tkMethod) continue; // handlers are kept as the records that named them
        if (followsParent(object, row)) continue;
        const int index = static_cast<int>(i);
        // A row at index 3 of the outermost object gets {3, 0}; row 2 of a sub-object held at
        // index 5 gets {5, 2}. Deeper levels keep the outermost 5.
        const std::pair<int, int> order = outer < 0 ? std::pair{index, 0} : std::pair{outer, index};
        const PropValue value = object.GetPropValue(row);
        if (row.kind() == tkClass) {
            const auto* held = std::get_if<TObject*>(&value);
            if (row.role() == ClassRole::SubObject) {
                if (const auto* sub = held ? dynamicAs<TPersistent>(*held) : nullptr)
                    storedValues(*sub, root, out, prefix + std::string(row.Name) + ".", outer < 0 ? index : outer);
                continue;
            }
            if (row.role() == ClassRole::Collection) {
                const auto* collection = held ? dynamicAs<TCollection>(*held) : nullptr;
                if (!collection || collection->Count() == 0) continue;
            } else if (!held || !*held) {
                continue; // a reference to nothing is nil, its default
            }
        } else if (row.HasDefault && row.isInitialValue(value)) {
            // Only a row with a declared default can be skipped here; one without is written
            // whatever its value.
            continue;
        }
        SkinWriter bytes(16);
        if (!writePropertyValue(bytes, row, value, root)) continue;
        out.push_back({prefix + std::string(row.Name), bytes.take(), &object, &row, order});
    }
    const auto own = object.ClassType().ownValues();
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (!own[i]->Stored || !own[i]->Write) continue;
        SkinWriter bytes(16);
        if (!own[i]->Write(object, bytes)) continue;
        // The offset sets these indexes apart from row indexes; in a sub-object it goes into the
        // second number of the pair.
        const int index = OrderAfterRows + static_cast<int>(i);
        const std::pair<int, int> order = outer < 0 ? std::pair{index, 0} : std::pair{outer, index};
        out.push_back({prefix + std::string(own[i]->Name), bytes.take(), &object, nullptr, order, own[i]});
    }
}

} // namespace platform
