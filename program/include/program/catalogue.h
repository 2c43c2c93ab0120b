#pragma once
// The program's class catalogue: the modules it carries, in the program's module
// order, as the type-information context enumerates them.

#include "platform/core/rtti.h"

#include <span>

namespace program {

/// The carried modules in the program's module order.
std::span<const platform::TypeModule* const> programModules();

} // namespace program
