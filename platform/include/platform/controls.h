#pragma once
// Controls: the components that are shown in a window. Still shells; their
// properties and widgets come with the form loader.

#include "platform/component.h"

namespace platform {

/// Base of every control.
PLATFORM_COMPONENT_SHELL(TControl, TComponent)
/// A control with a window of its own, which can hold other controls.
PLATFORM_COMPONENT_SHELL(TWinControl, TControl)
/// A control drawn inside its parent's window.
PLATFORM_COMPONENT_SHELL(TGraphicControl, TControl)
PLATFORM_COMPONENT_SHELL(TCustomControl, TWinControl)
PLATFORM_COMPONENT_SHELL(THintWindow, TCustomControl)
PLATFORM_COMPONENT_SHELL(TCustomPanningWindow, TCustomControl)
PLATFORM_COMPONENT_SHELL(TCustomHintWindow, TCustomControl)
PLATFORM_COMPONENT_SHELL(TCustomGestureManager, TComponent)
PLATFORM_COMPONENT_SHELL(TCustomHint, TComponent)

} // namespace platform
