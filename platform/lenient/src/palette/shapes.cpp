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

// The order in which TBevel declares its properties, as files hold them.
inline constexpr std::string_view BevelInOrderNames[] = {
    "Align", "Anchors", "ParentShowHint", "Shape", "ShowHint", "Style"
};
inline constexpr auto BevelInOrder = declaredOrder(BevelProperties, BevelInOrderNames);
PLATFORM_CLASS_RECORD(TBevel, module::ExtCtrls, BevelInOrder)

// The order in which TShape declares its properties, as files hold them.
inline constexpr std::string_view ShapeInOrderNames[] = {
    "Align", "Brush", "Pen", "Shape", "OnMouseDown", "OnMouseUp"
};
inline constexpr auto ShapeInOrder = declaredOrder(ShapeProperties, ShapeInOrderNames);
PLATFORM_CLASS_RECORD(TShape, module::ExtCtrls, ShapeInOrder)

PLATFORM_CLASS_RECORD(TPaintBox, module::ExtCtrls, PaintBoxProperties)

// The order in which TSplitter declares its properties, as files hold them.
inline constexpr std::string_view SplitterInOrderNames[] = {
    "Align", "Beveled", "Color", "MinSize", "ParentColor", "ResizeStyle", "Visible"
};
inline constexpr auto SplitterInOrder = declaredOrder(SplitterProperties, SplitterInOrderNames);
PLATFORM_CLASS_RECORD(TSplitter, module::ExtCtrls, SplitterInOrder)

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // A record that stores no width gets the splitter's own.
    SetBounds(0, 0, 3, 100);
    setValue(props::Align, alLeft);
}

TBrush* TShape::Brush() const { return m_brush.get(*this, pal::Brush); }
TPen* TShape::Pen() const { return m_pen.get(*this, pal::Pen); }

} // namespace lenient
