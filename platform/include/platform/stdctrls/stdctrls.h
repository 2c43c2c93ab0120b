#pragma once
// The standard controls: labels, edit boxes, buttons, scroll bars.

#include "platform/controls/controls.h"

namespace platform {

PLATFORM_COMPONENT_SHELL(TCustomLabel, TGraphicControl)
/// Static text.
PLATFORM_COMPONENT_SHELL(TLabel, TCustomLabel)
PLATFORM_COMPONENT_SHELL(TCustomEdit, TWinControl)
/// A single-line edit box.
PLATFORM_COMPONENT_SHELL(TEdit, TCustomEdit)
PLATFORM_COMPONENT_SHELL(TButtonControl, TWinControl)
PLATFORM_COMPONENT_SHELL(TCustomButton, TButtonControl)
/// A push button.
PLATFORM_COMPONENT_SHELL(TButton, TCustomButton)
/// A stand-alone scroll bar.
PLATFORM_COMPONENT_SHELL(TScrollBar, TWinControl)

/// Only the scope of its window class here; the style hook itself is a type of the
/// StdCtrls table.
struct TScrollBarStyleHook {
    /// The helper window of a styled scroll bar.
    PLATFORM_COMPONENT_SHELL(TScrollWindow, TWinControl)
};

} // namespace platform
