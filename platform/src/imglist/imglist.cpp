#include "platform/imglist/imglist.h"

#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"
#include "platform/graphics/graphics.h"

namespace platform {

namespace {

inline constexpr std::string_view ColorDepthNames[] = {"cdDefault", "cdDeviceDependent", "cd4Bit", "cd8Bit",
                                                       "cd16Bit", "cd24Bit", "cd32Bit"};
inline constexpr std::string_view DrawingStyleNames[] = {"dsFocus", "dsSelected", "dsNormal", "dsTransparent"};
inline constexpr std::string_view ImageTypeNames[] = {"itImage", "itMask"};

inline constexpr TTypeInfo ColorDepth = enumTypeInfo("TColorDepth", ColorDepthNames);
inline constexpr TTypeInfo DrawingStyle = enumTypeInfo("TDrawingStyle", DrawingStyleNames);
inline constexpr TTypeInfo ImageType = enumTypeInfo("TImageType", ImageTypeNames);

inline constexpr TPropInfo CustomImageListProperties[] = {
    ordProp("ColorDepth", ColorDepth, 1), // cdDeviceDependent
};

inline constexpr TPropInfo ImageListProperties[] = {
    ordProp("AllocBy", types::Integer, 4),
    ordProp("BkColor", types::Color, clNone),
    ordProp("BlendColor", types::Color, clNone),
    ordProp("DrawingStyle", DrawingStyle, 2), // dsNormal
    ordProp("Height", types::Integer, 16),
    ordProp("ImageType", ImageType, 0),
    rows::boolProp("Masked", true),
    rows::boolProp("ShareImages", false),
    ordProp("Width", types::Integer, 16),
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
    if (!isOwnValue(name, "Bitmap")) return TComponent::ReadOwnValue(name, reader);
    m_bitmap = readBinaryValue(reader);
    PropertyChanged("Bitmap");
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
