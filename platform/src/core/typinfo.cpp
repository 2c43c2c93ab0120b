/*
 * Converts between stored property values and their names, and supplies the defaults a property
 * starts from. Enumeration names are found by position and identifiers by a linear search of a
 * map, both ignoring ASCII case when going from name to number. Lookups report failure by their
 * return value instead of throwing.
 */
#include "platform/core/typinfo.h"

#include <algorithm>

namespace platform {

namespace {

bool sameAscii(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
               return fold(x) == fold(y);
           });
}

} // namespace

int TTypeInfo::enumValue(std::string_view name) const noexcept
{
    // The search stops at the lower of MaxValue and the end of the name list, so a type with no
    // names gives last = -1 and, from a MinValue of 0, the loop never runs.
    const int last = std::min(MaxValue, static_cast<int>(Names.size()) - 1);
    for (int i = MinValue; i <= last; ++i)
        if (sameAscii(Names[static_cast<std::size_t>(i)], name)) return i;
    return -1;
}

std::string_view TTypeInfo::enumName(std::int64_t ordinal) const noexcept
{
    if (ordinal < 0 || ordinal >= static_cast<std::int64_t>(Names.size())) return {};
    return Names[static_cast<std::size_t>(ordinal)];
}

bool TTypeInfo::identToInt(std::string_view name, std::int32_t& value) const noexcept
{
    // The first matching entry wins, and value is left untouched when none matches.
    for (const TIdentMapEntry& entry : Idents)
        if (sameAscii(entry.Name, name)) {
            value = entry.Value;
            return true;
        }
    return false;
}

std::string_view TTypeInfo::intToIdent(std::int64_t value) const noexcept
{
    // Where two identifiers share a value, the earlier entry supplies the name.
    for (const TIdentMapEntry& entry : Idents)
        if (entry.Value == value) return entry.Name;
    return {};
}

std::int64_t TTypeInfo::truncate(std::int64_t value) const noexcept
{
    // Keeps the low OrdSize bytes and widens them again by sign: 200 in one byte stays 200 if
    // Unsigned and becomes -56 if not. Other sizes pass through unchanged.
    switch (OrdSize) {
    case 1: return Unsigned ? static_cast<std::int64_t>(static_cast<std::uint8_t>(value)) : static_cast<std::int8_t>(value);
    case 2: return Unsigned ? static_cast<std::int64_t>(static_cast<std::uint16_t>(value)) : static_cast<std::int16_t>(value);
    case 4: return Unsigned ? static_cast<std::int64_t>(static_cast<std::uint32_t>(value)) : static_cast<std::int32_t>(value);
    default: return value;
    }
}

PropValue TPropInfo::initialValue() const
{
    switch (kind()) {
    case tkInteger: case tkChar: case tkWChar: case tkEnumeration: case tkSet: case tkInt64:
        return OrdDefault;
    case tkString: case tkLString: case tkWString: case tkUString:
        return String(StrDefault);
    case tkFloat:
        return formfile::Extended::fromInt64(OrdDefault);
    case tkClass:
        return static_cast<TObject*>(nullptr);
    case tkMethod:
        return TMethod{};
    default:
        return {};
    }
}

bool TPropInfo::isInitialValue(const PropValue& value) const
{
    // Ordinals and strings are held against the defaults where they lie.
    switch (kind()) {
    case tkInteger: case tkChar: case tkWChar: case tkEnumeration: case tkSet: case tkInt64: {
        // A value of another variant alternative gives a null pointer here, so it counts as
        // differing from the default and raises no error.
        const auto* ordinal = std::get_if<std::int64_t>(&value);
        return ordinal && *ordinal == OrdDefault;
    }
    case tkString: case tkLString: case tkWString: case tkUString: {
        const auto* text = std::get_if<String>(&value);
        return text && *text == StrDefault;
    }
    default:
        return value == initialValue();
    }
}

} // namespace platform
