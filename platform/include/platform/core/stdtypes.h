#pragma once
// The basic types of published properties: Boolean, the integer types, strings,
// characters and the notify event.

#include "platform/core/typinfo.h"

#include <limits>

namespace platform::types {

inline constexpr std::string_view BooleanNames[] = {"False", "True"};
inline constexpr TTypeInfo Boolean{"Boolean", tkEnumeration, 1, true, BooleanNames, 0, 1};
inline constexpr TTypeInfo Integer{"Integer", tkInteger, 4};
inline constexpr TTypeInfo Cardinal{"Cardinal", tkInteger, 4, true};
inline constexpr TTypeInfo NativeInt{"NativeInt", tkInteger, 4};
inline constexpr TTypeInfo Byte{"Byte", tkInteger, 1, true};
inline constexpr TTypeInfo Word{"Word", tkInteger, 2, true};
inline constexpr TTypeInfo SmallInt{"SmallInt", tkInteger, 2};
inline constexpr TTypeInfo Int64{"Int64", tkInt64, 8};
inline constexpr TTypeInfo Extended{"Extended", tkFloat, 10};
inline constexpr TTypeInfo UnicodeString{"string", tkUString};
inline constexpr TTypeInfo Char{"Char", tkWChar, 2, true};
/// A handler of one parameter, the sender.
inline constexpr TTypeInfo NotifyEvent{"TNotifyEvent", tkMethod};
/// Every other event type: the reader treats all of them alike.
inline constexpr TTypeInfo Event{"TEvent", tkMethod};

} // namespace platform::types
