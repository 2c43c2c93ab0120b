#pragma once
// Image lists.

#include "platform/core/component.h"
#include "platform/core/published.h"
#include "platform/core/stdtypes.h"
#include "platform/graphics/graphics.h"

#include <string>

namespace platform {

class TCustomImageList;

namespace props::imagelist {
inline constexpr Key<int> Width{ordProp("Width", types::Integer, 16), &Width};
inline constexpr Key<int> Height{ordProp("Height", types::Integer, 16), &Height};
inline constexpr Key<std::int32_t> BkColor{ordProp("BkColor", types::Color, clNone), &BkColor};
inline constexpr Key<bool> Masked{rows::boolProp("Masked", true), &Masked};
/// Not a property: the key by which the list tells that its images (the file's
/// `Bitmap`) changed.
inline constexpr Key<int> Bitmap{ordProp("Bitmap", types::Integer, 0), &Bitmap};
} // namespace props::imagelist

/// A list of images of one size. A skin gives all its images in one block (the file's
/// `Bitmap`), kept as it is for the decoders.
class TCustomImageList : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;
    int Width() const { return value(props::imagelist::Width); }
    int Height() const { return value(props::imagelist::Height); }
    /// The image-list stream of the file's `Bitmap` (it begins with "IL"); empty when
    /// the file gave none.
    const std::string& bitmapData() const noexcept { return m_bitmap; }

private:
    /// `Bitmap`, binary only: a row of its class record.
    struct OwnValues;
    std::string m_bitmap;
};

namespace types {
inline constexpr TTypeInfo ImageListRef =
    classTypeInfo("TCustomImageList", &TCustomImageList::classInfo, ClassRole::Reference);
} // namespace types

PLATFORM_COMPONENT_SHELL(TDragImageList, TCustomImageList)
/// The image list of buttons and menus.
PLATFORM_COMPONENT_SHELL(TImageList, TDragImageList)

} // namespace platform
