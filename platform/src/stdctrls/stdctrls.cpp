#include "platform/stdctrls/stdctrls.h"

#include "platform/controls/rows.h"
#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"

namespace platform {

namespace {

using namespace rows;

inline constexpr TPropInfo LabelOwnRows[] = {
    Align, Alignment, Anchors, AutoSizeTrue, BiDiMode, Caption, ColorBtnFace, Constraints, DragCursor, DragKind,
    DragMode,
    ordProp("EllipsisPosition", types::EllipsisPosition, 0),
    Enabled,
    refProp("FocusControl", types::WinControlRef),
    Font,
    ordProp("GlowSize", types::Integer, 0),
    ordProp("Layout", types::TextLayout, 0),
    ParentBiDiMode, ParentColorTrue, ParentFontTrue, ParentShowHint, PopupMenu,
    boolProp("ShowAccelChar", true),
    ShowHint, Touch,
    // Written only where set explicitly.
    boolProp("Transparent", false),
    VisibleTrue,
    boolProp("WordWrap", false),
    OnClick, OnContextPopup, OnDblClick, OnGesture, OnMouseActivate,
};
inline constexpr auto LabelProperties = joinRows(LabelOwnRows, DockDropEvents, DragEvents, MouseEvents, LaterControlRows);

inline constexpr TPropInfo EditOwnRows[] = {
    Align, Alignment, Anchors,
    boolProp("AutoSelect", true),
    AutoSizeTrue,
    ordProp("BevelEdges", types::BevelEdges, bit(0) | bit(1) | bit(2) | bit(3)),
    ordProp("BevelInner", types::BevelCut, 2), // bvRaised
    ordProp("BevelKind", types::BevelKind, 0),
    ordProp("BevelOuter", types::BevelCut, 1), // bvLowered
    ordProp("BevelWidth", types::BevelWidth, 1),
    BiDiMode,
    ordProp("BorderStyle", types::BorderStyle, 1), // bsSingle
    ordProp("CharCase", types::EditCharCase, 0),
    ordProp("Color", types::Color, clWindow),
    Constraints, Ctl3D, DoubleBuffered, DragCursor, DragKind, DragMode, Enabled, Font,
    boolProp("HideSelection", true),
    ordProp("ImeMode", types::ImeMode, 3), // imDontCare
    strProp("ImeName", types::ImeName),
    ordProp("MaxLength", types::Integer, 0),
    boolProp("NumbersOnly", false),
    boolProp("OEMConvert", false),
    ParentBiDiMode, ParentColorFalse, ParentCtl3D, ParentDoubleBuffered, ParentFontTrue, ParentShowHint,
    ordProp("PasswordChar", types::Char, 0),
    PopupMenu,
    boolProp("ReadOnly", false),
    ShowHint, TabOrder, TabStopTrue,
    strProp("Text", types::Caption, nodefault),
    strProp("TextHint", types::UnicodeString),
    Touch, VisibleTrue,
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

inline constexpr TTypeInfo ImageMarginsType =
    classTypeInfo("TImageMargins", &TImageMargins::classInfo, ClassRole::SubObject);

inline constexpr TPropInfo ButtonOwnRows[] = {
    Action, Align, Anchors, BiDiMode,
    boolProp("Cancel", false),
    Caption,
    strProp("CommandLinkHint", types::UnicodeString),
    Constraints,
    boolProp("Default", false),
    ordProp("DisabledImageIndex", types::ImageIndex, -1),
    DoubleBuffered, DragCursor, DragKind, DragMode,
    refProp("DropDownMenu", types::PopupMenuRef),
    boolProp("ElevationRequired", false),
    Enabled, Font,
    ordProp("HotImageIndex", types::ImageIndex, -1),
    ordProp("ImageAlignment", types::ImageAlignment, 0),
    ImageIndex,
    subObjectProp<&TCustomButton::ImageMargins>("ImageMargins", ImageMarginsType),
    Images,
    ordProp("ModalResult", types::ModalResult, 0),
    ParentBiDiMode, ParentDoubleBuffered, ParentFontTrue, ParentShowHint, PopupMenu,
    ordProp("PressedImageIndex", types::ImageIndex, -1),
    ordProp("SelectedImageIndex", types::ImageIndex, -1),
    ShowHint,
    ordProp("Style", types::ButtonStyle, 0),
    ordProp("StylusHotImageIndex", types::ImageIndex, -1),
    TabOrder, TabStopTrue, VisibleTrue,
    boolProp("WordWrap", false),
    OnClick, OnContextPopup,
    event("OnDropDownClick"),
    OnMouseActivate,
};
inline constexpr auto ButtonProperties = joinRows(ButtonOwnRows, DockDropEvents, DragEvents, FocusEvents, KeyEvents,
                                                  MouseEvents, LaterControlRows, LaterImageNameRows);

inline constexpr TPropInfo ScrollBarOwnRows[] = {
    Align, Anchors, BiDiMode, Constraints, Ctl3D, DoubleBuffered, DragCursor, DragKind, DragMode, Enabled,
    ordProp("Kind", types::ScrollBarKind, 0),
    ordProp("LargeChange", types::ScrollBarInc, 1),
    ordProp("Max", types::Integer, 100),
    ordProp("Min", types::Integer, 0),
    ordProp("PageSize", types::Integer, 0),
    ParentBiDiMode, ParentCtl3D, ParentDoubleBuffered, ParentShowHint, PopupMenu,
    ordProp("Position", types::Integer, 0),
    ShowHint,
    ordProp("SmallChange", types::ScrollBarInc, 1),
    TabOrder, TabStopTrue, VisibleTrue,
    OnChange, OnContextPopup,
    event("OnScroll"),
};
inline constexpr auto ScrollBarProperties =
    joinRows(ScrollBarOwnRows, DockDropEvents, DragEvents, FocusEvents, KeyEvents, LaterControlRows);

} // namespace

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
