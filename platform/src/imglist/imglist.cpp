#include "platform/imglist/imglist.h"

#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"
#include "platform/graphics/graphics.h"

namespace platform {

namespace {

PLATFORM_ENUM(ColorDepth, cdDefault, cdDeviceDependent, cd4Bit, cd8Bit, cd16Bit, cd24Bit, cd32Bit)
PLATFORM_ENUM(DrawingStyle, dsFocus, dsSelected, dsNormal, dsTransparent)
PLATFORM_ENUM(ImageType, itImage, itMask)

inline constexpr TTypeInfo ColorDepth = enumTypeInfo("TColorDepth", names::ColorDepth);
inline constexpr TTypeInfo DrawingStyle = enumTypeInfo("TDrawingStyle", names::DrawingStyle);
inline constexpr TTypeInfo ImageType = enumTypeInfo("TImageType", names::ImageType);

inline constexpr TPropInfo CustomImageListProperties[] = {
    ordProp("ColorDepth", ColorDepth, cdDeviceDependent),
};

inline constexpr TPropInfo ImageListProperties[] = {
    ordProp("AllocBy", types::Integer, 4),
    props::imagelist::BkColor,
    ordProp("BlendColor", types::Color, clNone),
    ordProp("DrawingStyle", DrawingStyle, dsNormal),
    props::imagelist::Height,
    ordProp("ImageType", ImageType, itImage),
    props::imagelist::Masked,
    rows::boolProp("ShareImages", false),
    props::imagelist::Width,
    rows::notify("OnChange"),
    // Later writers.
    ordProp("GrayscaleFactor", types::Byte, 0),
    rows::boolProp("Scaled", false),
    rows::boolProp("DisabledGrayscale", true),
};

} // namespace

PLATFORM_CLASS_RECORD(TCustomImageList, module::ImgList, CustomImageListProperties, cfGroupWithControls)
// The two concrete image lists are declared by Controls.
PLATFORM_CLASS_RECORD(TDragImageList, module::Controls)
PLATFORM_CLASS_RECORD(TImageList, module::Controls, ImageListProperties)

bool TCustomImageList::ReadOwnValue(std::string_view name, formfile::TReader& reader)
{
    if (!isOwnValue(name, props::imagelist::Bitmap.Name)) return TComponent::ReadOwnValue(name, reader);
    m_bitmap = readBinaryValue(reader);
    PropertyChanged(props::imagelist::Bitmap);
    return true;
}

const TypeModule& imgListModule()
{
    static const TypeModule table(module::ImgList, {
        otherType(u"TDrawingStyle", TypeKind::Enumeration),
        otherType(u"TImageType", TypeKind::Enumeration),
        classType(u"TChangeLink", TObject::classInfo()),
        classType(TCustomImageList::classInfo()),
    });
    return table;
}

} // namespace platform
