/*
 * Publishes the properties of the image lists, stores their images as one binary value, and builds
 * the type table of the ImgList module. The colour depth and the binary value are attached to the
 * custom list's record, the remaining properties to TImageList. The image bytes are kept in
 * m_bitmap as they were read and written back unchanged.
 */
#include "platform/imglist/imglist.h"

#include "platform/core/classinfo.h"
#include "platform/core/ownvalues.h"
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

// Nested in the class so that these plain functions, which the row table needs as pointers, have a
// member's access to m_bitmap.
struct TCustomImageList::OwnValues {
    static void readBitmap(TPersistent& self, formfile::TReader& reader)
    {
        auto& list = static_cast<TCustomImageList&>(self);
        list.m_bitmap = readBinaryValue(reader);
        // Comes after the bytes are stored, so a listener finds the new ones. There is no
        // comparison with the old bytes: reading equal ones reports a change too.
        list.PropertyChanged(props::imagelist::Bitmap);
    }
    static bool writeBitmap(const TPersistent& self, formfile::compiler::SkinWriter& out)
    {
        const auto& list = static_cast<const TCustomImageList&>(self);
        // A list without images writes no value at all.
        if (list.m_bitmap.empty()) return false;
        out.writeBinary(list.m_bitmap);
        return true;
    }
    // Takes its name from the same row that readBitmap reports as changed, so the stored name and
    // the reported one stay in step.
    static constexpr TOwnValue rows[] = {{props::imagelist::Bitmap.Name, readBitmap, writeBitmap, true}};
};

PLATFORM_CLASS_RECORD(TCustomImageList, module::ImgList, CustomImageListProperties, cfGroupWithControls,
                      {.ownValues = TCustomImageList::OwnValues::rows})
// The two concrete image lists are declared by Controls.
PLATFORM_CLASS_RECORD(TDragImageList, module::Controls)
PLATFORM_CLASS_RECORD(TImageList, module::Controls, ImageListProperties)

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
