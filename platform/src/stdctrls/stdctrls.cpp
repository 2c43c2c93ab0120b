/*
 * Lists the properties and events of the standard controls as compile-time rows and attaches them
 * to the class records of the StdCtrls module. A control's own rows are joined with shared groups
 * of rows into one array, which its record then names. stdCtrlsModule() collects the records, with
 * some entries given by name alone, into one table built on first use.
 */
#include "platform/stdctrls/stdctrls.h"

#include "platform/controls/rows.h"
#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"

namespace platform {

namespace {

using namespace rows;
using namespace props;

// Bare names such as Align are shared rows; a row is spelled out with ordProp, boolProp or the
// like where the class needs one of its own. The label pairs Color with ParentColorTrue, the edit
// below ColorWindow with ParentColor, so rows copied from one list to the other may bring the
// wrong variant.
inline constexpr TPropInfo LabelOwnRows[] = {
    Align, Alignment, Anchors, AutoSizeTrue, BiDiMode, Caption, Color, Constraints, DragCursor, DragKind,
    DragMode,
    EllipsisPosition,
    Enabled,
    FocusControl,
    Font,
    ordProp("GlowSize", types::Integer, 0),
    Layout,
    ParentBiDiMode, ParentColorTrue, ParentFont, ParentShowHint, PopupMenu,
    ShowAccelChar,
    ShowHint, Touch,
    Transparent, Visible, WordWrap,
    OnClick, OnContextPopup, OnDblClick, OnGesture, OnMouseActivate,
};
// A label has no window of its own and cannot take the keyboard focus, so FocusEvents and
// KeyEvents are left out here; the edit, button and scroll bar lists join both.
inline constexpr auto LabelProperties = joinRows(LabelOwnRows, DockDropEvents, DragEvents, MouseEvents, LaterControlRows);

// BevelEdges is a set held as a bit mask, one bit for each edge. With beLeft to beBottom at 0 to
// 3, its value here is 1 + 2 + 4 + 8 = 15, all four edges.
inline constexpr TPropInfo EditOwnRows[] = {
    Align, Alignment, Anchors,
    boolProp("AutoSelect", true),
    AutoSizeTrue,
    ordProp("BevelEdges", types::BevelEdges, bit(beLeft) | bit(beTop) | bit(beRight) | bit(beBottom)),
    ordProp("BevelInner", types::BevelCut, bvRaised),
    ordProp("BevelKind", types::BevelKind, 0),
    ordProp("BevelOuter", types::BevelCut, bvLowered),
    ordProp("BevelWidth", types::BevelWidth, 1),
    BiDiMode,
    BorderStyle, CharCase, ColorWindow,
    Constraints, Ctl3D, DoubleBuffered, DragCursor, DragKind, DragMode, Enabled, Font,
    boolProp("HideSelection", true),
    ordProp("ImeMode", types::ImeMode, imDontCare),
    strProp("ImeName", types::ImeName),
    MaxLength, NumbersOnly,
    boolProp("OEMConvert", false),
    ParentBiDiMode, ParentColor, ParentCtl3D, ParentDoubleBuffered, ParentFont, ParentShowHint,
    PasswordChar, PopupMenu, ReadOnly, ShowHint, TabOrder, TabStopTrue, Text, TextHint, Touch, Visible,
    OnChange, OnClick, OnContextPopup, OnDblClick, OnGesture, OnMouseActivate,
};
inline constexpr auto EditProperties =
    joinRows(EditOwnRows, DockDropEvents, DragEvents, FocusEvents, KeyEvents, MouseEvents, LaterControlRows);

inline constexpr TPropInfo ImageMarginsProperties[] = {
    ordProp("Left", types::Integer, 0),
    ordProp("Top", types::Integer, 0),
    ordProp("Right", types::Integer, 0),
    ordProp("Bottom", types::Integer, 0),
};

// The image index rows spelled out here carry -1, which stands for no image, because 0 is already
// the first image of a list.
inline constexpr TPropInfo ButtonOwnRows[] = {
    Action, Align, Anchors, BiDiMode,
    Cancel,
    Caption,
    strProp("CommandLinkHint", types::UnicodeString),
    Constraints,
    Default,
    ordProp("DisabledImageIndex", types::ImageIndex, -1),
    DoubleBuffered, DragCursor, DragKind, DragMode,
    refProp("DropDownMenu", types::PopupMenuRef),
    boolProp("ElevationRequired", false),
    Enabled, Font,
    ordProp("HotImageIndex", types::ImageIndex, -1),
    ordProp("ImageAlignment", types::ImageAlignment, iaLeft),
    ImageIndex,
    ImageMargins,
    Images,
    ModalResult,
    ParentBiDiMode, ParentDoubleBuffered, ParentFont, ParentShowHint, PopupMenu,
    ordProp("PressedImageIndex", types::ImageIndex, -1),
    ordProp("SelectedImageIndex", types::ImageIndex, -1),
    ShowHint,
    ordProp("Style", types::ButtonStyle, bsPushButton),
    ordProp("StylusHotImageIndex", types::ImageIndex, -1),
    TabOrder, TabStopTrue, Visible, WordWrap,
    OnClick, OnContextPopup,
    event("OnDropDownClick"),
    OnMouseActivate,
};
// Of the joined lists only this one takes LaterImageNameRows, as the button alone has image rows
// for them to go with.
inline constexpr auto ButtonProperties = joinRows(ButtonOwnRows, DockDropEvents, DragEvents, FocusEvents, KeyEvents,
                                                  MouseEvents, LaterControlRows, LaterImageNameRows);

inline constexpr TPropInfo ScrollBarOwnRows[] = {
    Align, Anchors, BiDiMode, Constraints, Ctl3D, DoubleBuffered, DragCursor, DragKind, DragMode, Enabled,
    Kind, LargeChange, Max, Min, PageSize,
    ParentBiDiMode, ParentCtl3D, ParentDoubleBuffered, ParentShowHint, PopupMenu,
    Position, ShowHint, SmallChange, TabOrder, TabStopTrue, Visible,
    OnChange, OnContextPopup,
    event("OnScroll"),
};
// MouseEvents is left out, unlike in the other three joined lists, so the scroll bar's record has
// no rows from that group.
inline constexpr auto ScrollBarProperties =
    joinRows(ScrollBarOwnRows, DockDropEvents, DragEvents, FocusEvents, KeyEvents, LaterControlRows);

} // namespace

// The base and custom classes are recorded without rows, and the lists go to the classes below
// them: a row added to LabelProperties belongs to the record of TLabel, not to that of
// TCustomLabel. The arrays are constants at namespace scope and last as long as the program, so a
// record can refer to them at any time.
PLATFORM_CLASS_RECORD(TCustomLabel, module::StdCtrls)
PLATFORM_CLASS_RECORD(TLabel, module::StdCtrls, LabelProperties)
PLATFORM_CLASS_RECORD(TCustomEdit, module::StdCtrls)
PLATFORM_CLASS_RECORD(TEdit, module::StdCtrls, EditProperties)
PLATFORM_CLASS_RECORD(TButtonControl, module::StdCtrls)
PLATFORM_CLASS_RECORD(TImageMargins, module::StdCtrls, ImageMarginsProperties)
PLATFORM_CLASS_RECORD(TCustomButton, module::StdCtrls)
PLATFORM_CLASS_RECORD(TButton, module::StdCtrls, ButtonProperties)
PLATFORM_CLASS_RECORD(TScrollBar, module::StdCtrls, ScrollBarProperties)
const ClassInfo& TScrollBarStyleHook::TScrollWindow::classInfo()
{
    return classRecord<TScrollWindow>(u"TScrollBarStyleHook.TScrollWindow", module::StdCtrls);
}

const TypeModule& stdCtrlsModule()
{
    // Initialised once, on the first call, even when several threads arrive together. The style
    // hooks have no record above, so they are entered by name with a parent looked up in
    // themesModule(); that call happens during this initialisation and must not lead back here.
    static const TypeModule table(module::StdCtrls, {
        otherType(u"TTextLayout", TypeKind::Enumeration),
        otherType(u"TEditCharCase", TypeKind::Enumeration),
        otherType(u"TScrollStyle", TypeKind::Enumeration),
        classType(TCustomLabel::classInfo()),
        classType(TLabel::classInfo()),
        classType(TCustomEdit::classInfo()),
        classType(TEdit::classInfo()),
        classType(TButtonControl::classInfo()),
        classType(TImageMargins::classInfo()),
        classType(TCustomButton::classInfo()),
        classType(TButton::classInfo()),
        classType(TScrollBar::classInfo()),
        classType(u"TEditStyleHook", themesModule().classNamed(u"TMouseTrackControlStyleHook")),
        classType(u"TScrollBarStyleHook", themesModule().classNamed(u"TMouseTrackControlStyleHook")),
        classType(TScrollBarStyleHook::TScrollWindow::classInfo()),
    });
    return table;
}

} // namespace platform
