#pragma once
// Making the types and rows of published properties: enumerations, sub-ranges, sets,
// integer types and class kinds; tables joined from shared rows; and sub-objects, which
// their keeper makes on first use and which take a value only by Assign.

#include "platform/core/persistent.h"
#include "platform/core/stdtypes.h"
#include "platform/core/typinfo.h"

#include "formfile/textcodec.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

namespace platform {

/// The number of names in the text of an enumeration's member list ("alNone, alTop").
constexpr std::size_t countNames(std::string_view list)
{
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + 1;
}
/// The names of such a list, in order, without the spaces around them.
template <std::size_t N>
constexpr std::array<std::string_view, N> splitNames(std::string_view list)
{
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = std::min(list.find(','), list.size());
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        names[i] = name;
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return names;
}

/// Declares the enumeration T<Name> with its members, and names::<Name>, the members'
/// names in ordinal order, from one list: what code compares, the tables' types and the
/// text notation all come from this one declaration.
#define PLATFORM_ENUM(Name, ...)                                                          \
    enum T##Name : int { __VA_ARGS__ };                                                   \
    namespace names {                                                                     \
    inline constexpr auto Name = ::platform::splitNames<::platform::countNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    }

/// An enumeration of the names, in ordinal order.
constexpr TTypeInfo enumTypeInfo(std::string_view name, std::span<const std::string_view> names)
{
    return TTypeInfo{name, tkEnumeration, 1, true, names, 0, static_cast<int>(names.size()) - 1};
}
/// A sub-range of an enumeration: the base type's names, of which only the ordinals
/// from first to last are accepted.
constexpr TTypeInfo subrangeTypeInfo(std::string_view name, std::span<const std::string_view> names, int first, int last)
{
    return TTypeInfo{name, tkEnumeration, 1, true, names, first, last};
}
/// A set of the element names, held as a bit mask of their ordinals in the bytes that
/// its members need.
constexpr TTypeInfo setTypeInfo(std::string_view name, std::span<const std::string_view> elements)
{
    const std::uint8_t size = elements.size() <= 8 ? 1 : elements.size() <= 16 ? 2 : 4;
    return TTypeInfo{name, tkSet, size, true, elements};
}
/// An integer type of `size` bytes, with an identifier table when given.
constexpr TTypeInfo intTypeInfo(std::string_view name, std::uint8_t size = 4, bool isUnsigned = false,
                                std::span<const TIdentMapEntry> idents = {})
{
    return TTypeInfo{name, tkInteger, size, isUnsigned, {}, 0, -1, idents};
}
/// A class-kind type: what the property holds is given by its role.
constexpr TTypeInfo classTypeInfo(std::string_view name, const ClassInfo& (*classType)(), ClassRole role)
{
    return TTypeInfo{name, tkClass, 4, false, {}, 0, -1, {}, classType, role};
}

namespace rows {
/// A Boolean property with its default.
constexpr TPropInfo boolProp(std::string_view name, bool def) { return ordProp(name, types::Boolean, def ? 1 : 0); }
/// An event whose handler takes only the sender.
constexpr TPropInfo notify(std::string_view name) { return refProp(name, types::NotifyEvent); }
/// An event of any other type.
constexpr TPropInfo event(std::string_view name) { return refProp(name, types::Event); }
} // namespace rows

/// One table from shared parts, in order.
template <std::size_t... N>
constexpr std::array<TPropInfo, (N + ...)> joinRows(const TPropInfo (&... parts)[N])
{
    std::array<TPropInfo, (N + ...)> rows{};
    std::size_t at = 0;
    ((std::copy(parts, parts + N, rows.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return rows;
}

/// A sub-object slot: the object is made on first use, kept by `keeper` under the
/// property's key, and destroyed with the slot. Loading thousands of components makes
/// only the sub-objects that a file addresses.
template <class T>
class SubObject {
public:
    T* get(const TPersistent& keeper, const TPropInfo& key) const
    {
        if (!m_object) {
            auto* owner = const_cast<TPersistent*>(&keeper);
            if constexpr (std::is_constructible_v<T, TPersistent*>) m_object = std::make_unique<T>(owner);
            else m_object = std::make_unique<T>();
            m_object->setKeeper(owner, key);
        }
        return m_object.get();
    }
    /// The object if it was made; null otherwise.
    T* made() const noexcept { return m_object.get(); }

private:
    mutable std::unique_ptr<T> m_object;
};

namespace detail {
template <class Getter>
struct SubObjectGetter;
template <class C, class T>
struct SubObjectGetter<T* (C::*)() const> {
    using Keeper = C;
};
template <class C, class T>
struct SubObjectGetter<T* (C::*)() const noexcept> {
    using Keeper = C;
};

template <auto Getter>
PropValue getSubObject(const TPersistent& self, const TPropInfo&)
{
    using Keeper = typename SubObjectGetter<decltype(Getter)>::Keeper;
    return static_cast<TObject*>((static_cast<const Keeper&>(self).*Getter)());
}

template <auto Getter>
void assignSubObject(TPersistent& self, const TPropInfo&, const PropValue& value)
{
    using Keeper = typename SubObjectGetter<decltype(Getter)>::Keeper;
    const auto* object = std::get_if<TObject*>(&value);
    (static_cast<Keeper&>(self).*Getter)()->Assign(object ? dynamicAs<TPersistent>(*object) : nullptr);
}
} // namespace detail

/// The row of a sub-object that the keeper's getter `Getter` (T* Keeper::f() const)
/// gives; a value set to it is assigned to the sub-object (nil fails: "Cannot assign a
/// nil to a TFont").
template <auto Getter>
constexpr TPropInfo subObjectProp(std::string_view name, const TTypeInfo& type)
{
    return customProp(name, type, detail::getSubObject<Getter>, detail::assignSubObject<Getter>);
}
/// The row of a sub-object that takes no value (paths still walk into it).
template <auto Getter>
constexpr TPropInfo readOnlySubObjectProp(std::string_view name, const TTypeInfo& type)
{
    return customProp(name, type, detail::getSubObject<Getter>, nullptr);
}

} // namespace platform
