#pragma once
// Actions.

#include "platform/core/component.h"

namespace platform {

PLATFORM_COMPONENT_SHELL(TBasicAction, TComponent)
PLATFORM_COMPONENT_SHELL(TContainedAction, TBasicAction)
PLATFORM_COMPONENT_SHELL(TCustomActionList, TComponent)
PLATFORM_COMPONENT_SHELL(TCustomAction, TContainedAction)
/// The standard action that shows hints.
PLATFORM_COMPONENT_SHELL(THintAction, TCustomAction)

} // namespace platform
