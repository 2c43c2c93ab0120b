#pragma once
// The keys of the properties that TControl and TWinControl declare and their
// descendants publish, each written once for the tables of the standard controls and
// forms: a class lists the keys it publishes, and a row of its own where its default
// differs. Included at the end of controls.h: code that has a control has its keys.

#include "platform/actions/actnlist.h"
#include "platform/controls/controls.h"
#include "platform/controls/types.h"
#include "platform/imglist/imglist.h"
#include "platform/menus/menus.h"

namespace platform {

namespace types {
inline constexpr TTypeInfo BasicActionRef = classTypeInfo("TBasicAction", &TBasicAction::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo PopupMenuRef = classTypeInfo("TPopupMenu", &TPopupMenu::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo WinControlRef = classTypeInfo("TWinControl", &TWinControl::classInfo, ClassRole::Reference);
} // namespace types

namespace props {

// The properties of TControl and TWinControl that their descendants publish. A key's
// row is the one that most classes publish; rows with another default follow it.
inline constexpr Key<TBasicAction*> Action{refProp("Action", types::BasicActionRef), &Action};
inline constexpr Key<TAlign> Align{ordProp("Align", types::Align, alNone), &Align};
inline constexpr Key<std::uint32_t> Anchors{ordProp("Anchors", types::Anchors, bit(akLeft) | bit(akTop)), &Anchors};
inline constexpr Key<bool> AutoSize{rows::boolProp("AutoSize", false), &AutoSize};
inline constexpr TPropInfo AutoSizeTrue = withDefault(AutoSize, true);
// Stored only where it does not come from the parent: its default is the parent's
// usual value.
inline constexpr Key<TBiDiMode> BiDiMode{ordProp("BiDiMode", types::BiDiMode, bdLeftToRight), &BiDiMode};
inline constexpr Key<TAlignment> Alignment{ordProp("Alignment", types::Alignment, taLeftJustify), &Alignment};
inline constexpr Key<String> Caption{strProp("Caption", types::Caption, nodefault), &Caption};
/// Always written where published (forms, labels); a new control has the face colour.
inline constexpr Key<std::int32_t> Color{ordProp("Color", types::Color, nodefault, clBtnFace), &Color};
inline constexpr TPropInfo ColorWindow = withDefault(Color, clWindow);
inline constexpr Key<TSizeConstraints*> Constraints{
    subObjectProp<&TControl::Constraints>("Constraints", types::SizeConstraints), &Constraints};
inline constexpr Key<bool> Ctl3D{rows::boolProp("Ctl3D", true), &Ctl3D};
inline constexpr Key<bool> DoubleBuffered{rows::boolProp("DoubleBuffered", false), &DoubleBuffered};
inline constexpr Key<int> DragCursor{ordProp("DragCursor", types::Cursor, crDrag), &DragCursor};
inline constexpr Key<TDragKind> DragKind{ordProp("DragKind", types::DragKind, dkDrag), &DragKind};
inline constexpr Key<TDragMode> DragMode{ordProp("DragMode", types::DragMode, dmManual), &DragMode};
inline constexpr Key<bool> Enabled{rows::boolProp("Enabled", true), &Enabled};
inline constexpr Key<TFont*> Font{subObjectProp<&TControl::Font>("Font", types::Font), &Font};
inline constexpr Key<bool> ParentBiDiMode{rows::boolProp("ParentBiDiMode", true), &ParentBiDiMode};
inline constexpr Key<bool> ParentColor{rows::boolProp("ParentColor", false), &ParentColor};
inline constexpr TPropInfo ParentColorTrue = withDefault(ParentColor, true);
inline constexpr Key<bool> ParentCtl3D{rows::boolProp("ParentCtl3D", true), &ParentCtl3D};
inline constexpr Key<bool> ParentDoubleBuffered{rows::boolProp("ParentDoubleBuffered", true), &ParentDoubleBuffered};
inline constexpr Key<bool> ParentFont{rows::boolProp("ParentFont", true), &ParentFont};
inline constexpr Key<bool> ParentShowHint{rows::boolProp("ParentShowHint", true), &ParentShowHint};
inline constexpr Key<TPopupMenu*> PopupMenu{refProp("PopupMenu", types::PopupMenuRef), &PopupMenu};
inline constexpr Key<bool> ShowHint{rows::boolProp("ShowHint", false), &ShowHint};
inline constexpr Key<int> TabOrder{ordProp("TabOrder", types::TabOrder, -1), &TabOrder};
inline constexpr Key<bool> TabStop{rows::boolProp("TabStop", false), &TabStop};
inline constexpr TPropInfo TabStopTrue = withDefault(TabStop, true);
inline constexpr Key<TTouchManager*> Touch{subObjectProp<&TControl::Touch>("Touch", types::TouchManager), &Touch};
inline constexpr Key<bool> Visible{rows::boolProp("Visible", true), &Visible};
inline constexpr Key<TPadding*> Padding{subObjectProp<&TWinControl::Padding>("Padding", types::Padding), &Padding};

// What TControl publishes itself.
inline constexpr Key<bool> AlignWithMargins{rows::boolProp("AlignWithMargins", false), &AlignWithMargins};
inline constexpr Key<int> Cursor{ordProp("Cursor", types::Cursor, crDefault), &Cursor};
inline constexpr Key<String> Hint{strProp("Hint", types::UnicodeString), &Hint};
inline constexpr Key<TMargins*> Margins{subObjectProp<&TControl::Margins>("Margins", types::Margins), &Margins};

// Values a control keeps beside its published ones, as files give them: the bounds
// before alignment changed them, and whether a frame's control is one.
inline constexpr Key<int> ExplicitLeft{ordProp("ExplicitLeft", types::Integer, 0), &ExplicitLeft};
inline constexpr Key<int> ExplicitTop{ordProp("ExplicitTop", types::Integer, 0), &ExplicitTop};
inline constexpr Key<int> ExplicitWidth{ordProp("ExplicitWidth", types::Integer, 0), &ExplicitWidth};
inline constexpr Key<int> ExplicitHeight{ordProp("ExplicitHeight", types::Integer, 0), &ExplicitHeight};
inline constexpr Key<bool> IsControl{rows::boolProp("IsControl", false), &IsControl};
/// Not a property: the key by which a control tells that its bounds changed.
inline constexpr Key<int> BoundsRect{ordProp("BoundsRect", types::Integer, 0), &BoundsRect};
inline constexpr Key<int> ImageIndex{ordProp("ImageIndex", types::ImageIndex, -1), &ImageIndex};
inline constexpr Key<TCustomImageList*> Images{refProp("Images", types::ImageListRef), &Images};

/// Later writers publish these on buttons and menu items.
inline constexpr TPropInfo LaterImageNameRows[] = {
    strProp("ImageName", types::UnicodeString),         strProp("DisabledImageName", types::UnicodeString),
    strProp("HotImageName", types::UnicodeString),      strProp("PressedImageName", types::UnicodeString),
    strProp("SelectedImageName", types::UnicodeString),
};

/// Later writers publish these on the standard controls and forms; files from them load.
inline constexpr TPropInfo LaterControlRows[] = {
    ordProp("StyleElements", types::StyleElements, bit(0) | bit(1) | bit(2)),
    strProp("StyleName", types::UnicodeString),
};

// Events, in groups that the tables share.
inline constexpr Key<TMethod> OnChange{rows::notify("OnChange"), &OnChange};
inline constexpr Key<TMethod> OnClick{rows::notify("OnClick"), &OnClick};
inline constexpr TPropInfo OnContextPopup = rows::event("OnContextPopup");
inline constexpr TPropInfo OnDblClick = rows::notify("OnDblClick");
inline constexpr TPropInfo OnGesture = rows::event("OnGesture");
inline constexpr TPropInfo OnMouseActivate = rows::event("OnMouseActivate");
inline constexpr TPropInfo DockDropEvents[] = {rows::event("OnDragDrop"), rows::event("OnDragOver"), rows::event("OnEndDock"),
                                               rows::event("OnStartDock")};
inline constexpr TPropInfo DragEvents[] = {rows::event("OnEndDrag"), rows::event("OnStartDrag")};
inline constexpr TPropInfo FocusEvents[] = {rows::notify("OnEnter"), rows::notify("OnExit")};
inline constexpr TPropInfo KeyEvents[] = {rows::event("OnKeyDown"), rows::event("OnKeyPress"), rows::event("OnKeyUp")};
inline constexpr TPropInfo MouseEvents[] = {rows::event("OnMouseDown"), rows::notify("OnMouseEnter"), rows::notify("OnMouseLeave"),
                                            rows::event("OnMouseMove"), rows::event("OnMouseUp")};

} // namespace props

inline String TControl::Caption() const { return value(props::Caption); }
inline void TControl::SetCaption(const String& value) { setValue(props::Caption, value); }
inline bool TControl::Visible() const { return value(props::Visible); }
inline bool TControl::Enabled() const { return value(props::Enabled); }
inline TAlign TControl::Align() const { return value(props::Align); }
inline std::uint32_t TControl::Anchors() const { return value(props::Anchors); }
inline std::int32_t TControl::Color() const { return value(props::Color); }
inline bool TControl::ParentColor() const { return value(props::ParentColor); }
inline bool TControl::ParentFont() const { return value(props::ParentFont); }
inline bool TControl::AutoSize() const { return value(props::AutoSize); }
inline int TControl::Cursor() const { return value(props::Cursor); }
inline String TControl::Hint() const { return value(props::Hint); }
inline bool TControl::ShowHint() const { return value(props::ShowHint); }
inline bool TControl::ParentShowHint() const { return value(props::ParentShowHint); }
inline bool TControl::AlignWithMargins() const { return value(props::AlignWithMargins); }
inline TFont* TControl::Font() const
{
    if (TFont* font = m_font.made()) return font;
    return makeFont();
}
inline TSizeConstraints* TControl::Constraints() const { return m_constraints.get(*this, props::Constraints); }
inline TMargins* TControl::Margins() const { return m_margins.get(*this, props::Margins); }
inline TTouchManager* TControl::Touch() const { return m_touch.get(*this, props::Touch); }
inline TMethod TControl::OnClick() const { return value(props::OnClick); }
inline void TControl::SetOnClick(TMethod value) { setValue(props::OnClick, value); }
inline TPadding* TWinControl::Padding() const { return m_padding.get(*this, props::Padding); }

} // namespace platform
