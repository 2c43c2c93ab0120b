#pragma once
// The message texts of the platform layer, each written once. Texts are the system's
// own and are copied byte for byte; formfile::formatMessage fills their placeholders.

#include "formfile/messages.h"

#include <string_view>

namespace platform::msg {
inline constexpr std::string_view ListIndexError = "List index out of bounds (%d)";
inline constexpr std::string_view DuplicateString = "String list does not allow duplicates";
inline constexpr std::string_view SortedListError = "Operation not allowed on sorted list";
inline constexpr std::string_view InvalidName = "''%s'' is not a valid component name";
inline constexpr std::string_view DuplicateName = "A component named %s already exists";
inline constexpr std::string_view FOpenError = "Cannot open file \"%s\". %s";
inline constexpr std::string_view StreamWriteError = "Stream write error";
inline constexpr std::string_view DuplicateClass = "A class named %s already exists";
inline constexpr std::string_view ClassNotFound = "Class %s not found";
inline constexpr std::string_view OutOfMemory = "Out of memory";
inline constexpr std::string_view InvalidCast = "Invalid class typecast";
inline constexpr std::string_view AncestorNotFound = "Ancestor for '%s' not found";
inline constexpr std::string_view AssignError = "Cannot assign a %s to a %s";
} // namespace platform::msg
