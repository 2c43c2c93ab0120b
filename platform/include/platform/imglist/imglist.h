#pragma once
// Image lists.

#include "platform/core/component.h"

namespace platform {

PLATFORM_COMPONENT_SHELL(TCustomImageList, TComponent)
PLATFORM_COMPONENT_SHELL(TDragImageList, TCustomImageList)
/// The image list of buttons and menus.
PLATFORM_COMPONENT_SHELL(TImageList, TDragImageList)

} // namespace platform
