#pragma once
// The data module: a container of non-visual components.

#include "platform/core/component.h"

namespace platform {

/// A container of non-visual components; on the screen's list while it exists.
class TDataModule : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    explicit TDataModule(TComponent* AOwner);

    /// The design size and position of the module's window: `Width`, `Height`,
    /// `HorizontalOffset`, `VerticalOffset`, and `PixelsPerInch` of later writers,
    /// integers kept by name.
    bool ReadOwnValue(std::string_view name, formfile::TReader& reader) override;

protected:
    void BeforeDestruction() override;
};

} // namespace platform
