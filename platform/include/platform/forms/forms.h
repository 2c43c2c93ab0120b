#pragma once
// Forms.

#include "platform/controls/controls.h"

namespace platform {

PLATFORM_COMPONENT_SHELL(TScrollingWinControl, TWinControl)
/// Base of forms. Every form is on the screen's list while it exists.
class TCustomForm : public TScrollingWinControl {
    PLATFORM_CLASS(TScrollingWinControl)
public:
    explicit TCustomForm(TComponent* AOwner);
    /// Controls take their stacking position, other components their place in the
    /// form's owned list.
    void SetChildOrder(TComponent* Child, int Order) override;

protected:
    void BeforeDestruction() override;
};
/// The window that a skin describes.
PLATFORM_COMPONENT_SHELL(TForm, TCustomForm)
PLATFORM_COMPONENT_SHELL(TCustomDockForm, TCustomForm)

} // namespace platform
