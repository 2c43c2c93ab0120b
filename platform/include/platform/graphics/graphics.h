#pragma once
// Graphics: colours, fonts, pens and brushes, and the graphics and pictures whose
// bytes a skin carries. The bytes are kept as the file gives them; turning them into
// images is the business of the decoders.

#include "platform/core/published.h"
#include "platform/text/ustring.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// --- Colours, charsets and the font, pen and brush types ----------------------------

namespace ident {
/// The colour names: the basic and extra colours, the system colours (the operating
/// system's colour index with the top byte set), clNone and clDefault. Where names
/// share a value the first one is written.
inline constexpr TIdentMapEntry Colors[] = {
    {0x00000000, "clBlack"}, {0x00000080, "clMaroon"}, {0x00008000, "clGreen"}, {0x00008080, "clOlive"},
    {0x00800000, "clNavy"}, {0x00800080, "clPurple"}, {0x00808000, "clTeal"}, {0x00808080, "clGray"},
    {0x00C0C0C0, "clSilver"}, {0x000000FF, "clRed"}, {0x0000FF00, "clLime"}, {0x0000FFFF, "clYellow"},
    {0x00FF0000, "clBlue"}, {0x00FF00FF, "clFuchsia"}, {0x00FFFF00, "clAqua"}, {0x00FFFFFF, "clWhite"},
    {0x00C0DCC0, "clMoneyGreen"}, {0x00F0CAA6, "clSkyBlue"}, {0x00F0FBFF, "clCream"}, {0x00A4A0A0, "clMedGray"},
    {-16777216, "clScrollBar"}, {-16777215, "clBackground"}, {-16777214, "clActiveCaption"},
    {-16777213, "clInactiveCaption"}, {-16777212, "clMenu"}, {-16777211, "clWindow"},
    {-16777210, "clWindowFrame"}, {-16777209, "clMenuText"}, {-16777208, "clWindowText"},
    {-16777207, "clCaptionText"}, {-16777206, "clActiveBorder"}, {-16777205, "clInactiveBorder"},
    {-16777204, "clAppWorkSpace"}, {-16777203, "clHighlight"}, {-16777202, "clHighlightText"},
    {-16777201, "clBtnFace"}, {-16777200, "clBtnShadow"}, {-16777199, "clGrayText"},
    {-16777198, "clBtnText"}, {-16777197, "clInactiveCaptionText"}, {-16777196, "clBtnHighlight"},
    {-16777195, "cl3DDkShadow"}, {-16777194, "cl3DLight"}, {-16777193, "clInfoText"},
    {-16777192, "clInfoBk"}, {-16777190, "clHotLight"}, {-16777189, "clGradientActiveCaption"},
    {-16777188, "clGradientInactiveCaption"}, {-16777187, "clMenuHighlight"}, {-16777186, "clMenuBar"},
    {0x1FFFFFFF, "clNone"}, {0x20000000, "clDefault"},
};
/// The character set names of fonts.
inline constexpr TIdentMapEntry Charsets[] = {
    {0, "ANSI_CHARSET"}, {1, "DEFAULT_CHARSET"}, {2, "SYMBOL_CHARSET"}, {77, "MAC_CHARSET"},
    {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"}, {130, "JOHAB_CHARSET"}, {134, "GB2312_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"}, {161, "GREEK_CHARSET"}, {162, "TURKISH_CHARSET"},
    {163, "VIETNAMESE_CHARSET"}, {177, "HEBREW_CHARSET"}, {178, "ARABIC_CHARSET"},
    {186, "BALTIC_CHARSET"}, {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},
    {238, "EASTEUROPE_CHARSET"}, {255, "OEM_CHARSET"},
};
} // namespace ident

/// Colour values the classes start from.
enum : std::int32_t {
    clBlack = 0x00000000,
    clWhite = 0x00FFFFFF,
    clWindowText = -16777208,
    clWindow = -16777211,
    clBtnFace = -16777201,
    clBtnHighlight = -16777196,
    clNone = 0x1FFFFFFF,
};
inline constexpr int DEFAULT_CHARSET = 1;

PLATFORM_ENUM(FontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
PLATFORM_ENUM(FontPitch, fpDefault, fpVariable, fpFixed)
PLATFORM_ENUM(FontQuality, fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType,
              fqClearTypeNatural)
PLATFORM_ENUM(BrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross)
PLATFORM_ENUM(PenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle,
              psAlternate)
PLATFORM_ENUM(PenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
              pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)

namespace types {
inline constexpr TTypeInfo Color = intTypeInfo("TColor", 4, false, ident::Colors);
inline constexpr TTypeInfo FontCharset = intTypeInfo("TFontCharset", 1, true, ident::Charsets);
inline constexpr TTypeInfo FontName{"TFontName", tkUString};
inline constexpr TTypeInfo FontStyles = setTypeInfo("TFontStyles", names::FontStyle);
inline constexpr TTypeInfo FontPitch = enumTypeInfo("TFontPitch", names::FontPitch);
inline constexpr TTypeInfo FontQuality = enumTypeInfo("TFontQuality", names::FontQuality);
inline constexpr TTypeInfo BrushStyle = enumTypeInfo("TBrushStyle", names::BrushStyle);
inline constexpr TTypeInfo PenStyle = enumTypeInfo("TPenStyle", names::PenStyle);
inline constexpr TTypeInfo PenMode = enumTypeInfo("TPenMode", names::PenMode);
} // namespace types

/// a * b / c, rounded half away from zero (c > 0): how sizes convert between
/// resolutions.
int MulDiv(int a, int b, int c);

// --- Fonts, pens, brushes ------------------------------------------------------------

/// Base of the font, the pen and the brush.
class TGraphicsObject : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    /// From another object of the same class: takes its values.
    void Assign(const TPersistent* Source) override;
};

namespace props::font {
inline constexpr Key<int> Charset{ordProp("Charset", types::FontCharset, nodefault, DEFAULT_CHARSET), &Charset};
inline constexpr Key<std::int32_t> Color{ordProp("Color", types::Color, nodefault, clWindowText), &Color};
inline constexpr Key<int> Height{ordProp("Height", types::Integer, nodefault, -11), &Height};
inline constexpr Key<String> Name{strProp("Name", types::FontName, nodefault, u"Tahoma"), &Name};
inline constexpr Key<std::uint32_t> Style{ordProp("Style", types::FontStyles, nodefault, 0), &Style};
} // namespace props::font

namespace props::pen {
inline constexpr Key<std::int32_t> Color{ordProp("Color", types::Color, clBlack), &Color};
inline constexpr Key<TPenStyle> Style{ordProp("Style", types::PenStyle, psSolid), &Style};
inline constexpr Key<int> Width{ordProp("Width", types::Integer, 1), &Width};
} // namespace props::pen

namespace props::brush {
inline constexpr Key<std::int32_t> Color{ordProp("Color", types::Color, clWhite), &Color};
inline constexpr Key<TBrushStyle> Style{ordProp("Style", types::BrushStyle, bsSolid), &Style};
} // namespace props::brush

class TFont : public TGraphicsObject {
    PLATFORM_CLASS(TGraphicsObject)
public:
    /// Screen resolution that Size and Height convert by.
    static constexpr int PixelsPerInch = 96;

    String Name() const { return value(props::font::Name); }
    /// The character height in pixels; negative, as files give it (the cell height
    /// without internal leading).
    int Height() const { return value(props::font::Height); }
    void SetHeight(int height) { setValue(props::font::Height, height); }
    /// The size in points, from the height: -Height * 72 / PixelsPerInch, rounded.
    int Size() const;
    /// Sets the height to -round(Size * PixelsPerInch / 72).
    void SetSize(int size);
    /// Whether the height came from a size in points (SetSize) rather than in pixels: a
    /// font in points keeps its size when a form is scaled to another resolution.
    bool givenInPoints() const noexcept { return m_inPoints; }
    /// The style bits (1 << fsBold, ...).
    std::uint32_t Style() const { return value(props::font::Style); }
    std::int32_t Color() const { return value(props::font::Color); }
    int Charset() const { return value(props::font::Charset); }

    /// Takes every value of `source` at once, the values of a new font when it is null,
    /// and tells of the change once (not at all `quietly`, where the values it had are
    /// those of `source` already): how a control takes its parent's font.
    void takeValues(const TFont* source, bool quietly = false)
    {
        if (takeKeptValues(source) && !quietly) contentChanged();
    }
    /// Whether every value is a new font's.
    bool isDefault() const noexcept { return keepsNothing(); }

protected:
    void PropertyChanged(const TPropInfo& key) override;

private:
    bool m_inPoints = false;
};

class TPen : public TGraphicsObject {
    PLATFORM_CLASS(TGraphicsObject)
};

class TBrush : public TGraphicsObject {
    PLATFORM_CLASS(TGraphicsObject)
};

// --- Graphics and pictures -----------------------------------------------------------

/// Base of the graphic classes. A graphic keeps the bytes of its own stream (the file's
/// `Data`) as they are; decoding them is the decoders' task.
class TGraphic : public TInterfacedPersistent {
    PLATFORM_CLASS(TInterfacedPersistent)
public:
    /// The bytes of the graphic's stream; empty for an empty graphic.
    const std::string& data() const noexcept { return m_data; }
    void setData(std::string bytes);
    bool Empty() const noexcept { return m_data.empty(); }

    /// From a graphic of the same class: takes its bytes. Streams `Data` by its own
    /// code, binary only, stored while it is not empty.
    void Assign(const TPersistent* Source) override;

private:
    std::string m_data;
};

/// A .bmp image; its stream is a 4-byte little-endian length and the file.
class TBitmap : public TGraphic {
    PLATFORM_CLASS(TGraphic)
};
/// An .ico image; its stream is the whole file.
class TIcon : public TGraphic {
    PLATFORM_CLASS(TGraphic)
};
class TMetafile : public TGraphic {
    PLATFORM_CLASS(TGraphic)
};
class TWICImage : public TGraphic {
    PLATFORM_CLASS(TGraphic)
};

/// A picture: a graphic of any class. The file gives it as `Data`: one length byte and
/// that many bytes naming the graphic class, then the graphic's own stream.
class TPicture : public TInterfacedPersistent {
    PLATFORM_CLASS(TInterfacedPersistent)
public:
    /// The graphic class the data names (also one that the platform does not carry,
    /// such as a PNG class); empty for an empty picture.
    const String& graphicClassName() const noexcept { return m_className; }
    /// The graphic's own stream, as the data holds it.
    const std::string& graphicData() const noexcept { return m_data; }
    void setGraphic(String className, std::string data);
    void Clear() { setGraphic({}, {}); }

    /// From another picture: takes its graphic. Streams `Data` by its own code, binary
    /// only (a class name longer than the data fails with "Stream read error"), stored
    /// while the picture holds a graphic.
    void Assign(const TPersistent* Source) override;

private:
    String m_className;
    std::string m_data;
};

namespace types {
inline constexpr TTypeInfo Font = classTypeInfo("TFont", &TFont::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo Brush = classTypeInfo("TBrush", &TBrush::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo Pen = classTypeInfo("TPen", &TPen::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo Bitmap = classTypeInfo("TBitmap", &TBitmap::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo Icon = classTypeInfo("TIcon", &TIcon::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo Picture = classTypeInfo("TPicture", &TPicture::classInfo, ClassRole::SubObject);
} // namespace types

} // namespace platform
