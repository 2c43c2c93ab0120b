#pragma once
// Image lists.

#include "platform/core/component.h"

#include <string>

namespace platform {

/// A list of images of one size. A skin gives all its images in one block (the file's
/// `Bitmap`), kept as it is for the decoders.
class TCustomImageList : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;
    int Width() const { return static_cast<int>(ordValue("Width")); }
    int Height() const { return static_cast<int>(ordValue("Height")); }
    /// The image-list stream of the file's `Bitmap` (it begins with "IL"); empty when
    /// the file gave none.
    const std::string& bitmapData() const noexcept { return m_bitmap; }
    /// `Bitmap`: binary only.
    bool ReadOwnValue(std::string_view name, formfile::TReader& reader) override;

private:
    std::string m_bitmap;
};

PLATFORM_COMPONENT_SHELL(TDragImageList, TCustomImageList)
/// The image list of buttons and menus.
PLATFORM_COMPONENT_SHELL(TImageList, TDragImageList)

} // namespace platform
