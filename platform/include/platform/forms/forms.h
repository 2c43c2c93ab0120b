#pragma once
// Forms, and the application and screen objects.

#include "platform/controls/controls.h"

namespace platform {

PLATFORM_COMPONENT_SHELL(TScrollingWinControl, TWinControl)
PLATFORM_COMPONENT_SHELL(TCustomForm, TScrollingWinControl)
/// The window that a skin describes.
PLATFORM_COMPONENT_SHELL(TForm, TCustomForm)
PLATFORM_COMPONENT_SHELL(TCustomDockForm, TCustomForm)
PLATFORM_COMPONENT_SHELL(TScreen, TComponent)
/// The application object: owner of the main form.
PLATFORM_COMPONENT_SHELL(TApplication, TComponent)

} // namespace platform
