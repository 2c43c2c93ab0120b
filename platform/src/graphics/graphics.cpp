/*
 * Publishes the property tables of fonts, pens and brushes, carries the bytes of graphics and
 * pictures in and out of a skin as a binary value, and builds the type table of the Graphics
 * module. Reading a value and assigning from another object end in the same setters, setData and
 * setGraphic, which compare with what is held and report a change only when something differs. A
 * font keeps its height, and its point size is computed from it in both directions through MulDiv.
 */
#include "platform/graphics/graphics.h"

#include "platform/core/classinfo.h"
#include "platform/core/exceptions.h"
#include "platform/catalogue/modules.h"
#include "platform/core/stdtypes.h"

#include "formfile/reader.h"
#include "formfile/skinwriter.h"
#include "formfile/textcodec.h"

#include <cstdlib>

namespace platform {

namespace {


inline constexpr TPropInfo FontProperties[] = {
    props::font::Charset,
    props::font::Color,
    props::font::Height,
    props::font::Name,
    ordProp("Orientation", types::Integer, 0),
    ordProp("Pitch", types::FontPitch, fpDefault),
    ordProp("Quality", types::FontQuality, fqDefault),
    // Derived from Height: never written, still accepted.
    notStored(customProp(
        "Size", types::Integer,
        [](const TPersistent& self, const TPropInfo&) -> PropValue { return std::int64_t{static_cast<const TFont&>(self).Size()}; },
        [](TPersistent& self, const TPropInfo&, const PropValue& value) {
            static_cast<TFont&>(self).SetSize(static_cast<std::int32_t>(std::get<std::int64_t>(value)));
        })),
    props::font::Style,
};

inline constexpr TPropInfo PenProperties[] = {
    props::pen::Color,
    ordProp("Mode", types::PenMode, pmCopy),
    props::pen::Style,
    props::pen::Width,
};

inline constexpr TPropInfo BrushProperties[] = {
    props::brush::Color,
    props::brush::Style,
};

void readGraphicData(TPersistent& self, formfile::TReader& reader)
{
    static_cast<TGraphic&>(self).setData(readBinaryValue(reader));
}

bool writeGraphicData(const TPersistent& self, formfile::compiler::SkinWriter& out)
{
    const auto& graphic = static_cast<const TGraphic&>(self);
    // An empty graphic writes nothing and returns false, so no zero-length value is put out for
    // it.
    if (graphic.Empty()) return false;
    out.writeBinary(graphic.data());
    return true;
}

/// A length byte and the graphic's class name in the ANSI code page, then the graphic's
/// stream.
void readPictureData(TPersistent& self, formfile::TReader& reader)
{
    auto& picture = static_cast<TPicture&>(self);
    const std::string bytes = readBinaryValue(reader);
    // A value without even a length byte stands for an empty picture, so what the picture held
    // before is dropped.
    if (bytes.empty()) {
        picture.Clear();
        return;
    }
    // Goes through an unsigned byte because char may be signed: a length of 200 would otherwise
    // turn negative and then into a huge size.
    const std::size_t nameLength = static_cast<std::uint8_t>(bytes[0]);
    // The length byte and the name must both lie within the value: a length of 7 needs at least 8
    // bytes. Exactly 8 is accepted and gives a graphic with a name and no data. Without the check,
    // a longer length would make the second substr throw a standard library exception in place of
    // EReadError.
    if (nameLength + 1 > bytes.size()) throw EReadError(std::string(formfile::msg::StreamReadError));
    picture.setGraphic(formfile::decodeAnsi(std::string_view(bytes).substr(1, nameLength)), bytes.substr(nameLength + 1));
}

bool writePictureData(const TPersistent& self, formfile::compiler::SkinWriter& out)
{
    const auto& picture = static_cast<const TPicture&>(self);
    // Only a picture with neither name nor data is left out; a name alone is still written.
    // "TBitmap" without data gives 8 bytes: the length 7 and the seven letters.
    if (picture.graphicClassName().empty() && picture.graphicData().empty()) return false;
    std::string name = formfile::encodeAnsi(picture.graphicClassName());
    // The length is stored in one byte, so the name is cut to fit; a size of 256 would be stored
    // as 0 and the name read back as data.
    if (name.size() > 255) name.resize(255);
    std::string bytes(1, static_cast<char>(name.size()));
    bytes += name;
    bytes += picture.graphicData();
    out.writeBinary(bytes);
    return true;
}

// Both tables call their value "Data", but the layouts differ: a graphic's is its bare bytes, a
// picture's starts with the class name.
inline constexpr TOwnValue GraphicOwnValues[] = {{"Data", readGraphicData, writeGraphicData, true}};
inline constexpr TOwnValue PictureOwnValues[] = {{"Data", readPictureData, writePictureData, true}};

} // namespace

PLATFORM_CLASS_RECORD(TGraphicsObject, module::Graphics)
PLATFORM_CLASS_RECORD(TFont, module::Graphics, FontProperties)
PLATFORM_CLASS_RECORD(TPen, module::Graphics, PenProperties)
PLATFORM_CLASS_RECORD(TBrush, module::Graphics, BrushProperties)
PLATFORM_CLASS_RECORD(TGraphic, module::Graphics, {}, 0, {.ownValues = GraphicOwnValues})
PLATFORM_CLASS_RECORD(TBitmap, module::Graphics)
PLATFORM_CLASS_RECORD(TIcon, module::Graphics)
PLATFORM_CLASS_RECORD(TMetafile, module::Graphics)
PLATFORM_CLASS_RECORD(TWICImage, module::Graphics)
PLATFORM_CLASS_RECORD(TPicture, module::Graphics, {}, 0, {.ownValues = PictureOwnValues})

void TGraphicsObject::Assign(const TPersistent* Source) { assignKept(Source, ClassType()); }

// The sign is turned because a size in points belongs to a negative height. At 96 pixels per inch,
// a height of -11 gives 792 / 96, rounded to 8.
int TFont::Size() const { return MulDiv(-Height(), 72, PixelsPerInch); }

void TFont::SetSize(int size)
{
    SetHeight(-MulDiv(size, PixelsPerInch, 72));
    // Set after SetHeight, since PropertyChanged clears this mark when it is told of the height
    // row.
    m_inPoints = true;
}

void TFont::PropertyChanged(const TPropInfo& key)
{
    if (&key == &props::font::Height) m_inPoints = false;
    TGraphicsObject::PropertyChanged(key);
}

int MulDiv(int a, int b, int c)
{
    // Rounds to the nearest whole number, halves away from zero: for -3 * 1 / 2 it takes (3 + 1) /
    // 2 = 2 and puts the sign back, giving -2. The product of two ints fits in 64 bits. The
    // divisor must be positive, as both the rounding and the sign handling count on it.
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t quotient = (std::llabs(product) + c / 2) / c;
    return static_cast<int>(product < 0 ? -quotient : quotient);
}

void TGraphic::setData(std::string bytes)
{
    if (bytes == m_data) return;
    m_data = std::move(bytes);
    // Reported last, so whoever reacts already sees the new bytes.
    contentChanged();
}

void TGraphic::Assign(const TPersistent* Source)
{
    // The source must be of this object's own class or descend from it, so a bitmap takes its
    // bytes from a bitmap but not from an icon. Other sources, null included, are left to the
    // inherited Assign.
    if (!Source || !Source->InheritsFrom(ClassType())) {
        TInterfacedPersistent::Assign(Source);
        return;
    }
    setData(static_cast<const TGraphic*>(Source)->m_data);
}


void TPicture::setGraphic(String className, std::string data)
{
    // Name and data count together: the same bytes under another class name are a change, and
    // changing both is reported once.
    if (className == m_className && data == m_data) return;
    m_className = std::move(className);
    m_data = std::move(data);
    contentChanged();
}

void TPicture::Assign(const TPersistent* Source)
{
    const auto* other = dynamicAs<TPicture>(Source);
    if (!other) {
        TInterfacedPersistent::Assign(Source);
        return;
    }
    setGraphic(other->m_className, other->m_data);
}


const TypeModule& graphicsModule()
{
    const TypeModule& classes = classesModule();
    // Built on the first call and kept. Parents given as text, such as TCustomCanvas and
    // TSharedImage, stand earlier in this same list, while those of other modules are looked up
    // there.
    static const TypeModule table(module::Graphics, {
        otherType(u"TColor", TypeKind::Integer),
        otherType(u"TFontCharset", TypeKind::Integer),
        otherType(u"TFontStyle", TypeKind::Enumeration),
        otherType(u"TFontStyles", TypeKind::Set),
        otherType(u"TPenStyle", TypeKind::Enumeration),
        otherType(u"TBrushStyle", TypeKind::Enumeration),
        classType(u"EInvalidGraphic", sysUtilsModule().classNamed(u"Exception")),
        classType(u"EInvalidGraphicOperation", sysUtilsModule().classNamed(u"Exception")),
        classType(TGraphicsObject::classInfo()),
        classType(TFont::classInfo()),
        classType(TPen::classInfo()),
        classType(TBrush::classInfo()),
        classType(u"TCustomCanvas", classes.classNamed(u"TPersistent")),
        classType(u"TCanvas", u"TCustomCanvas"),
        classType(TGraphic::classInfo()),
        classType(TPicture::classInfo()),
        classType(TMetafile::classInfo()),
        classType(TBitmap::classInfo()),
        classType(TIcon::classInfo()),
        classType(TWICImage::classInfo()),
        classType(u"TSharedImage", TObject::classInfo()),
        classType(u"TBitmapImage", u"TSharedImage"),
        classType(u"TIconImage", u"TSharedImage"),
    });
    return table;
}

} // namespace platform
