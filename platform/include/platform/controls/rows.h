#pragma once
// Rows of the properties that TControl and TWinControl declare and their descendants
// publish, each written once for the tables of the standard controls and forms: a
// class lists the rows it publishes, and gives a row of its own where its default
// differs.

#include "platform/actions/actnlist.h"
#include "platform/controls/controls.h"
#include "platform/controls/types.h"
#include "platform/imglist/imglist.h"
#include "platform/menus/menus.h"

namespace platform {

namespace types {
inline constexpr TTypeInfo BasicActionRef = classTypeInfo("TBasicAction", &TBasicAction::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo PopupMenuRef = classTypeInfo("TPopupMenu", &TPopupMenu::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo ImageListRef =
    classTypeInfo("TCustomImageList", &TCustomImageList::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo WinControlRef = classTypeInfo("TWinControl", &TWinControl::classInfo, ClassRole::Reference);
} // namespace types

namespace rows {

inline constexpr TPropInfo Action = refProp("Action", types::BasicActionRef);
inline constexpr TPropInfo Align = ordProp("Align", types::Align, alNone);
inline constexpr TPropInfo Anchors = ordProp("Anchors", types::Anchors, bit(akLeft) | bit(akTop));
inline constexpr TPropInfo AutoSizeFalse = boolProp("AutoSize", false);
inline constexpr TPropInfo AutoSizeTrue = boolProp("AutoSize", true);
// Stored only where it does not come from the parent: its default is the parent's
// usual value.
inline constexpr TPropInfo BiDiMode = ordProp("BiDiMode", types::BiDiMode, 0);
inline constexpr TPropInfo Alignment = ordProp("Alignment", types::Alignment, 0);
inline constexpr TPropInfo Caption = strProp("Caption", types::Caption, nodefault);
/// Always written where published (forms, labels); a new control has the face colour.
inline constexpr TPropInfo ColorBtnFace = ordProp("Color", types::Color, nodefault, clBtnFace);
inline constexpr TPropInfo Constraints = subObjectProp<&TControl::Constraints>("Constraints", types::SizeConstraints);
inline constexpr TPropInfo Ctl3D = boolProp("Ctl3D", true);
inline constexpr TPropInfo DoubleBuffered = boolProp("DoubleBuffered", false);
inline constexpr TPropInfo DragCursor = ordProp("DragCursor", types::Cursor, crDrag);
inline constexpr TPropInfo DragKind = ordProp("DragKind", types::DragKind, 0);
inline constexpr TPropInfo DragMode = ordProp("DragMode", types::DragMode, 0);
inline constexpr TPropInfo Enabled = boolProp("Enabled", true);
inline constexpr TPropInfo Font = subObjectProp<&TControl::Font>("Font", types::Font);
inline constexpr TPropInfo ParentBiDiMode = boolProp("ParentBiDiMode", true);
inline constexpr TPropInfo ParentColorTrue = boolProp("ParentColor", true);
inline constexpr TPropInfo ParentColorFalse = boolProp("ParentColor", false);
inline constexpr TPropInfo ParentCtl3D = boolProp("ParentCtl3D", true);
inline constexpr TPropInfo ParentDoubleBuffered = boolProp("ParentDoubleBuffered", true);
inline constexpr TPropInfo ParentFontTrue = boolProp("ParentFont", true);
inline constexpr TPropInfo ParentShowHint = boolProp("ParentShowHint", true);
inline constexpr TPropInfo PopupMenu = refProp("PopupMenu", types::PopupMenuRef);
inline constexpr TPropInfo ShowHint = boolProp("ShowHint", false);
inline constexpr TPropInfo TabOrder = ordProp("TabOrder", types::TabOrder, -1);
inline constexpr TPropInfo TabStopTrue = boolProp("TabStop", true);
inline constexpr TPropInfo Touch = subObjectProp<&TControl::Touch>("Touch", types::TouchManager);
inline constexpr TPropInfo VisibleTrue = boolProp("Visible", true);
inline constexpr TPropInfo ImageIndex = ordProp("ImageIndex", types::ImageIndex, -1);
inline constexpr TPropInfo Images = refProp("Images", types::ImageListRef);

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
inline constexpr TPropInfo OnChange = notify("OnChange");
inline constexpr TPropInfo OnClick = notify("OnClick");
inline constexpr TPropInfo OnContextPopup = event("OnContextPopup");
inline constexpr TPropInfo OnDblClick = notify("OnDblClick");
inline constexpr TPropInfo OnGesture = event("OnGesture");
inline constexpr TPropInfo OnMouseActivate = event("OnMouseActivate");
inline constexpr TPropInfo DockDropEvents[] = {event("OnDragDrop"), event("OnDragOver"), event("OnEndDock"),
                                               event("OnStartDock")};
inline constexpr TPropInfo DragEvents[] = {event("OnEndDrag"), event("OnStartDrag")};
inline constexpr TPropInfo FocusEvents[] = {notify("OnEnter"), notify("OnExit")};
inline constexpr TPropInfo KeyEvents[] = {event("OnKeyDown"), event("OnKeyPress"), event("OnKeyUp")};
inline constexpr TPropInfo MouseEvents[] = {event("OnMouseDown"), notify("OnMouseEnter"), notify("OnMouseLeave"),
                                            event("OnMouseMove"), event("OnMouseUp")};

} // namespace rows

} // namespace platform
