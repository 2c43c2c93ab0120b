#pragma once
// The data module: a container of non-visual components.

#include "platform/core/component.h"

namespace platform {

/// A container of non-visual components; on the screen's list while it exists.
class TDataModule : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    /// Streams by its own code the design size and position of the module's window:
    /// `Height`, `Width`, `HorizontalOffset`, `VerticalOffset`, and `PixelsPerInch` of
    /// later writers, integers.
    explicit TDataModule(TComponent* AOwner);

protected:
    void BeforeDestruction() override;
};

} // namespace platform
