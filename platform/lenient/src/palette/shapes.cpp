// The palette's graphic controls: bevels, shapes, paint boxes and splitters.

#include "paletterows.h"

namespace lenient {

using namespace paletterows;

namespace {

inline constexpr TPropInfo BevelOwnRows[] = {ParentShowHint, BevelShape, BevelStyle};
inline constexpr auto BevelProperties = join(GraphicRows, BevelOwnRows);
inline constexpr TPropInfo ShapeOwnRows[] = {Brush, Pen, ShapeType};
inline constexpr auto ShapeProperties = join(GraphicRows, ShapeOwnRows);
inline constexpr TPropInfo PaintBoxOwnRows[] = {Color, ParentColorTrue, Font, ParentFont};
inline constexpr auto PaintBoxProperties = join(GraphicRows, PaintBoxOwnRows);
inline constexpr TPropInfo SplitterOwnRows[] = {
    withDefault(Align, alLeft), boolProp("AutoSnap", true), boolProp("Beveled", false), Color, ParentColorTrue,
    ordProp("MinSize", types::Integer, 30), ordProp("ResizeStyle", types::ResizeStyle, rsPattern),
};
inline constexpr auto SplitterProperties = join(GraphicRows, SplitterOwnRows);

} // namespace

PLATFORM_CLASS_RECORD(TBevel, module::ExtCtrls, BevelProperties)

PLATFORM_CLASS_RECORD(TShape, module::ExtCtrls, ShapeProperties)

PLATFORM_CLASS_RECORD(TPaintBox, module::ExtCtrls, PaintBoxProperties)

PLATFORM_CLASS_RECORD(TSplitter, module::ExtCtrls, SplitterProperties)

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // A record that stores no width gets the splitter's own.
    SetBounds(0, 0, 3, 100);
    setValue(props::Align, alLeft);
}

TBrush* TShape::Brush() const { return m_brush.get(*this, pal::Brush); }
TPen* TShape::Pen() const { return m_pen.get(*this, pal::Pen); }

} // namespace lenient
