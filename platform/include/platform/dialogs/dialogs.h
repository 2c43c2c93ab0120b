#pragma once
// The file dialogs and the task dialog, as non-visual components.

#include "platform/core/component.h"

namespace platform {

PLATFORM_COMPONENT_SHELL(TCommonDialog, TComponent)
PLATFORM_COMPONENT_SHELL(TOpenDialog, TCommonDialog)
PLATFORM_COMPONENT_SHELL(TSaveDialog, TOpenDialog)
PLATFORM_COMPONENT_SHELL(TCustomFileDialog, TComponent)
PLATFORM_COMPONENT_SHELL(TCustomFileOpenDialog, TCustomFileDialog)
PLATFORM_COMPONENT_SHELL(TFileOpenDialog, TCustomFileOpenDialog)
PLATFORM_COMPONENT_SHELL(TCustomFileSaveDialog, TCustomFileDialog)
PLATFORM_COMPONENT_SHELL(TFileSaveDialog, TCustomFileSaveDialog)
PLATFORM_COMPONENT_SHELL(TCustomTaskDialog, TComponent)

} // namespace platform
