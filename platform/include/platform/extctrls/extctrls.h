#pragma once
// The extra controls and non-visual components that skins use: images, timers.

#include "platform/controls/controls.h"

namespace platform {

/// A picture display.
PLATFORM_COMPONENT_SHELL(TImage, TGraphicControl)
/// A periodic timer.
PLATFORM_COMPONENT_SHELL(TTimer, TComponent)
PLATFORM_COMPONENT_SHELL(TCustomTrayIcon, TComponent)

} // namespace platform
