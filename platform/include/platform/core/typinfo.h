#pragma once
// Published properties: the types they have, the values they hold and the rows of the
// tables that each class declares beside itself. A class's published set is its own
// table plus its ancestors' (a row of its own hides an ancestor's row of that name).

#include "formfile/extended.h"
#include "platform/text/ustring.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace formfile {
class TReader;
namespace compiler {
class SkinWriter;
}
} // namespace formfile

namespace platform {

class ClassInfo;
class TObject;
class TPersistent;

enum TTypeKind : std::uint8_t {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
    tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64,
    tkDynArray, tkUString,
};

/// One name of an integer type's identifier table (colours, cursors, charsets).
struct TIdentMapEntry {
    std::int32_t Value;
    std::string_view Name;
};

/// What a class-kind property holds.
enum class ClassRole : std::uint8_t {
    None,       ///< not a class property
    SubObject,  ///< an object that the owner keeps; paths walk into it, a value is assigned to it
    Collection, ///< a collection that the owner keeps; takes vaCollection
    Reference,  ///< another component, named in the file and set after the whole read
};

/// The type of a published property.
struct TTypeInfo {
    std::string_view Name;
    TTypeKind Kind = tkUnknown;
    /// Ordinal types: bytes stored (1, 2 or 4) and whether the range is unsigned.
    std::uint8_t OrdSize = 4;
    bool Unsigned = false;
    /// Enumerations: the member names of the base type, in ordinal order. Sets: the
    /// member names of the element type.
    std::span<const std::string_view> Names = {};
    /// Enumerations: the ordinals that the type accepts (a sub-range accepts only its
    /// own). Unused elsewhere.
    int MinValue = 0;
    int MaxValue = -1;
    /// Integers: the identifier table, when the type has one.
    std::span<const TIdentMapEntry> Idents = {};
    /// Classes: the record of the class the property holds.
    const ClassInfo& (*ClassType)() = nullptr;
    ClassRole Role = ClassRole::None;

    bool isOrdinal() const noexcept
    {
        return Kind == tkInteger || Kind == tkChar || Kind == tkWChar || Kind == tkEnumeration || Kind == tkSet;
    }
    /// The ordinal of an enumeration member (ASCII case ignored) within the accepted
    /// range; -1 when the name is none of them.
    int enumValue(std::string_view name) const noexcept;
    /// The member name of an ordinal; empty outside the names.
    std::string_view enumName(std::int64_t ordinal) const noexcept;
    /// The number for an identifier of the table (ASCII case ignored); false when the
    /// type has no table or the table no such name.
    bool identToInt(std::string_view name, std::int32_t& value) const noexcept;
    /// The first identifier of the table with that value; empty when there is none.
    std::string_view intToIdent(std::int64_t value) const noexcept;
    /// The value as the type stores it: cut to its ordinal size and extended again by
    /// its sign rule.
    std::int64_t truncate(std::int64_t value) const noexcept;
};

/// The code and data of an event handler. A handler is a function of the data and the
/// sender; the data is what the handler runs with (an object, or a class record for a
/// class-level handler).
struct TMethod {
    void (*Code)(const void* Data, TObject* Sender) = nullptr;
    const void* Data = nullptr;
    explicit operator bool() const noexcept { return Code != nullptr; }
    friend bool operator==(const TMethod&, const TMethod&) = default;
};

/// A property's value: nothing (nil), an ordinal (integers, characters, enumerations,
/// sets as bit masks, 64-bit integers), a float, a string, an object or an event.
using PropValue = std::variant<std::monostate, std::int64_t, formfile::Extended, String, TObject*, TMethod>;

/// One row of a class's table of published properties.
struct TPropInfo {
    using Getter = PropValue (*)(const TPersistent& instance, const TPropInfo& prop);
    using Setter = void (*)(TPersistent& instance, const TPropInfo& prop, const PropValue& value);

    std::string_view Name;
    const TTypeInfo* PropType = nullptr;
    /// Null for a property kept with the object's other property values (see
    /// TPersistent); a function of the class otherwise.
    Getter Get = nullptr;
    Setter Set = nullptr;
    /// True when the property cannot be set (no setter).
    bool ReadOnly = false;
    /// True when the writer leaves the property out at its default; false for
    /// properties that are always written (no declared default).
    bool HasDefault = true;
    /// The default (or, without one, the initial) value of an ordinal property, and of
    /// a string property.
    std::int64_t OrdDefault = 0;
    std::u16string_view StrDefault = {};
    /// False for a property that the writer never stores (a value derived from others);
    /// a file may still set it.
    bool Stored = true;
    /// The property this row publishes: the key that code reads and writes it by, and
    /// under which its value is kept. Rows of one property in several classes (a class
    /// may publish it again with a default of its own) share it; null for a row that no
    /// code names, which is its own key.
    const TPropInfo* Slot = nullptr;

    /// The property's key.
    constexpr const TPropInfo& key() const noexcept { return Slot ? *Slot : *this; }

    TTypeKind kind() const noexcept { return PropType->Kind; }
    ClassRole role() const noexcept { return PropType->Role; }
    /// The value a new object has before anything is set.
    PropValue initialValue() const;
    /// Whether `value` is that value, without making it.
    bool isInitialValue(const PropValue& value) const;
};

/// Rows of the tables. `nodefault` marks a property that is always written.
inline constexpr struct NoDefault {} nodefault{};

constexpr TPropInfo ordProp(std::string_view name, const TTypeInfo& type, std::int64_t def)
{
    return TPropInfo{name, &type, nullptr, nullptr, false, true, def, {}, true};
}
constexpr TPropInfo ordProp(std::string_view name, const TTypeInfo& type, NoDefault, std::int64_t initial = 0)
{
    return TPropInfo{name, &type, nullptr, nullptr, false, false, initial, {}, true};
}
constexpr TPropInfo strProp(std::string_view name, const TTypeInfo& type, std::u16string_view def = {})
{
    return TPropInfo{name, &type, nullptr, nullptr, false, true, 0, def, true};
}
constexpr TPropInfo strProp(std::string_view name, const TTypeInfo& type, NoDefault, std::u16string_view initial = {})
{
    return TPropInfo{name, &type, nullptr, nullptr, false, false, 0, initial, true};
}
/// A property with functions of its own (sub-objects, bounds, names, ...).
constexpr TPropInfo customProp(std::string_view name, const TTypeInfo& type, TPropInfo::Getter get,
                               TPropInfo::Setter set, bool hasDefault = false, std::int64_t def = 0)
{
    return TPropInfo{name, &type, get, set, set == nullptr, hasDefault, def, {}, true};
}
/// A component reference or an event, kept with the other values; nil by default.
constexpr TPropInfo refProp(std::string_view name, const TTypeInfo& type)
{
    return TPropInfo{name, &type, nullptr, nullptr, false, true, 0, {}, true};
}
/// The row of a property that the writer never stores.
constexpr TPropInfo notStored(TPropInfo row)
{
    row.Stored = false;
    return row;
}

/// A published property as code names it: its row (name, type, default, functions)
/// and the C++ type of its value. Declared once, beside the class that introduces the
/// property, as `inline constexpr Key<T> Name{row, &Name}`; the tables of the classes
/// that publish it list it. A misspelt key does not compile.
template <class T>
struct Key : TPropInfo {
    using Value = T;
    constexpr Key(TPropInfo row, const TPropInfo* self) : TPropInfo(row) { Slot = self; }
};

/// The row of a key with a default of its own, for a class that publishes the property
/// again; the value is still kept under the key.
constexpr TPropInfo withDefault(const TPropInfo& key, std::int64_t def)
{
    TPropInfo row = key;
    row.Slot = &key.key();
    row.HasDefault = true;
    row.OrdDefault = def;
    return row;
}

/// A value that a class streams by its own code rather than as a published property (a
/// string list's `Strings`, a picture's `Data`, a form's `TextHeight`): a row of the
/// class's own values, under the name that its records give it (`Items.Data` where a
/// class publishes no `Items`). Rows are inherited as published ones are.
struct TOwnValue {
    /// Reads the value at the reader into the object, failing as its reading fails.
    using Reader = void (*)(TPersistent& instance, formfile::TReader& reader);
    /// Writes the value that the object holds, tag first, in the writer's form; false
    /// (nothing written) when it holds none to store.
    using Writer = bool (*)(const TPersistent& instance, formfile::compiler::SkinWriter& out);

    std::string_view Name;
    Reader Read = nullptr;
    /// Null for a value that the object does not keep: a record of it is kept as it
    /// stood.
    Writer Write = nullptr;
    /// Whether the writer stores the value wherever Write gives one, also on an object
    /// whose record held none (a string list's strings); false for a value written only
    /// in the place of a record that held it.
    bool Stored = false;
};

/// A published value that a control takes from its parent while the flag beside it is
/// set (Font while ParentFont is true): then it is not stored either.
struct ParentValueRule {
    const TPropInfo* value;
    const TPropInfo* flag;
};

/// A class's rows of the values that follow a parent's, made once with its class record:
/// for each rule (in the order of the rules), the class's row of the value (null where it
/// does not publish it: it neither takes it nor hands it on) and of the flag (null where it
/// does not take the value).
struct ParentRows {
    static constexpr std::size_t Max = 8;
    std::size_t count = 0;
    std::array<const TPropInfo*, Max> value{};
    std::array<const TPropInfo*, Max> flag{};
    /// Bits of the rules whose value has a row, and of those whose flag has one.
    unsigned carries = 0;
    unsigned takes = 0;

    /// The keys of the rows above, the value's and the flag's of each rule in turn.
    std::array<const TPropInfo*, 2 * Max> keys{};

    /// The rule whose value's or flag's key `key` is (`isFlag` says which); `count` for
    /// another key.
    std::size_t ruleOf(const TPropInfo& key, bool& isFlag) const noexcept
    {
        for (std::size_t i = 0; i < 2 * count; ++i)
            if (keys[i] == &key) {
                isFlag = (i & 1) != 0;
                return i / 2;
            }
        return count;
    }
};

} // namespace platform
