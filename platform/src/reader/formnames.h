#pragma once
// Within the reader: the forms and data modules by name, which a root's name must not
// take and a reference to another form's component is resolved through.

#include "platform/core/component.h"

#include <string_view>

namespace platform {

/// The form or data module of the screen that bears the name (ASCII case ignored), or null.
TComponent* formOrDataModuleNamed(std::u16string_view name);

} // namespace platform
