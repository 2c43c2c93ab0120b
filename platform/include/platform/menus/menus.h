#pragma once
// Menus and menu items.

#include "platform/core/component.h"

namespace platform {

/// One entry of a menu.
PLATFORM_COMPONENT_SHELL(TMenuItem, TComponent)
PLATFORM_COMPONENT_SHELL(TMenu, TComponent)
/// A form's menu bar.
PLATFORM_COMPONENT_SHELL(TMainMenu, TMenu)
/// A context menu.
PLATFORM_COMPONENT_SHELL(TPopupMenu, TMenu)

} // namespace platform
