#pragma once
// The data module: a container of non-visual components.

#include "platform/core/component.h"

namespace platform {

PLATFORM_COMPONENT_SHELL(TDataModule, TComponent)

} // namespace platform
