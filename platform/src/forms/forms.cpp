#include "platform/forms/forms.h"

#include "platform/controls/rows.h"
#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"
#include "platform/forms/application.h"
#include "platform/menus/menus.h"

#include "formfile/reader.h"

namespace platform {

namespace {

using namespace rows;

inline constexpr TPropInfo ControlScrollBarProperties[] = {
    ordProp("ButtonSize", types::Integer, 0),
    ordProp("Color", types::Color, clBtnHighlight),
    ordProp("Increment", types::ScrollBarInc, 8),
    ordProp("Margin", types::Word, 0),
    boolProp("ParentColor", true),
    ordProp("Position", types::Integer, 0),
    ordProp("Range", types::Integer, 0),
    ordProp("Size", types::Integer, 0),
    boolProp("Smooth", false),
    ordProp("Style", types::ScrollBarStyle, 0),
    ordProp("ThumbSize", types::Integer, 0),
    boolProp("Tracking", false),
    boolProp("Visible", true),
};

inline constexpr TPropInfo GlassFrameProperties[] = {
    boolProp("Enabled", false),
    ordProp("Left", types::Integer, 0),
    ordProp("Top", types::Integer, 0),
    ordProp("Right", types::Integer, 0),
    ordProp("Bottom", types::Integer, 0),
    boolProp("SheetOfGlass", false),
};

inline constexpr TTypeInfo ControlScrollBarType =
    classTypeInfo("TControlScrollBar", &TControlScrollBar::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo GlassFrameType = classTypeInfo("TGlassFrame", &TGlassFrame::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo MainMenuRef = classTypeInfo("TMainMenu", &TMainMenu::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo MenuItemRef = classTypeInfo("TMenuItem", &TMenuItem::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo CustomFormRef = classTypeInfo("TCustomForm", &TCustomForm::classInfo, ClassRole::Reference);

inline constexpr TPropInfo ScrollingWinControlProperties[] = {
    subObjectProp<&TScrollingWinControl::HorzScrollBar>("HorzScrollBar", ControlScrollBarType),
    subObjectProp<&TScrollingWinControl::VertScrollBar>("VertScrollBar", ControlScrollBarType),
};

// The client size of a form is its size: the frame belongs to the window system.
template <bool Width>
PropValue clientSize(const TPersistent& self, const TPropInfo&)
{
    const auto& control = static_cast<const TControl&>(self);
    return std::int64_t{Width ? control.ClientWidth() : control.ClientHeight()};
}

template <bool Width>
void setClientSize(TPersistent& self, const TPropInfo&, const PropValue& value)
{
    auto& control = static_cast<TControl&>(self);
    const auto size = static_cast<std::int32_t>(std::get<std::int64_t>(value));
    if (Width) control.SetClientWidth(size);
    else control.SetClientHeight(size);
}

inline constexpr TPropInfo FormOwnRows[] = {
    Action,
    refProp("ActiveControl", types::WinControlRef),
    Align,
    boolProp("AlphaBlend", false),
    ordProp("AlphaBlendValue", types::Byte, 255),
    Anchors,
    boolProp("AutoScroll", false),
    AutoSizeFalse, BiDiMode,
    ordProp("BorderIcons", types::BorderIcons, bit(0) | bit(1) | bit(2)),
    ordProp("BorderStyle", types::FormBorderStyle, 2), // bsSizeable
    ordProp("BorderWidth", types::BorderWidth, 0),
    Caption,
    customProp("ClientHeight", types::Integer, clientSize<false>, setClientSize<false>),
    customProp("ClientWidth", types::Integer, clientSize<true>, setClientSize<true>),
    ColorBtnFace,
    boolProp("TransparentColor", false),
    ordProp("TransparentColorValue", types::Color, 0),
    Constraints, Ctl3D,
    boolProp("UseDockManager", false),
    ordProp("DefaultMonitor", types::DefaultMonitor, 3), // dmActiveForm
    boolProp("DockSite", false),
    DoubleBuffered, DragKind, DragMode, Enabled,
    boolProp("ParentFont", false),
    Font,
    ordProp("FormStyle", types::FormStyle, 0),
    subObjectProp<&TCustomForm::GlassFrame>("GlassFrame", GlassFrameType),
    strProp("HelpFile", types::UnicodeString),
    subObjectProp<&TCustomForm::Icon>("Icon", types::Icon),
    boolProp("KeyPreview", false),
    subObjectProp<&TWinControl::Padding>("Padding", types::Padding),
    refProp("Menu", MainMenuRef),
    ordProp("OldCreateOrder", types::Boolean, nodefault),
    refProp("ObjectMenuItem", MenuItemRef),
    ParentBiDiMode,
    ordProp("PixelsPerInch", types::Integer, nodefault, 96),
    PopupMenu,
    ordProp("PopupMode", types::PopupMode, 0),
    refProp("PopupParent", CustomFormRef),
    ordProp("Position", types::Position, 2), // poDefaultPosOnly
    ordProp("PrintScale", types::PrintScale, 1), // poProportional
    boolProp("Scaled", true),
    boolProp("ScreenSnap", false),
    ShowHint,
    ordProp("SnapBuffer", types::Integer, 10),
    Touch,
    boolProp("Visible", false),
    ordProp("WindowState", types::WindowState, 0),
    refProp("WindowMenu", MenuItemRef),
    notify("OnActivate"), event("OnAlignInsertBefore"), event("OnAlignPosition"), event("OnCanResize"), OnClick,
    event("OnClose"), event("OnCloseQuery"), event("OnConstrainedResize"), OnContextPopup, notify("OnCreate"),
    OnDblClick, notify("OnDeactivate"), notify("OnDestroy"), event("OnDockDrop"), event("OnDockOver"), OnGesture,
    event("OnGetSiteInfo"), event("OnHelp"), notify("OnHide"), OnMouseActivate, event("OnMouseWheel"),
    event("OnMouseWheelDown"), event("OnMouseWheelUp"), notify("OnPaint"), notify("OnResize"),
    event("OnShortCut"), notify("OnShow"), event("OnUnDock"),
    // Later writers.
    ordProp("TipMode", types::TipMode, 2), // tipDontCare
    event("OnAfterMonitorDpiChanged"), event("OnBeforeMonitorDpiChanged"),
};
inline constexpr auto FormProperties = joinRows(FormOwnRows, DockDropEvents, KeyEvents, MouseEvents, LaterControlRows);

} // namespace

PLATFORM_CLASS_RECORD(TControlScrollBar, module::Forms, ControlScrollBarProperties)
PLATFORM_CLASS_RECORD(TGlassFrame, module::Forms, GlassFrameProperties)
PLATFORM_CLASS_RECORD(TScrollingWinControl, module::Forms, ScrollingWinControlProperties)
PLATFORM_CLASS_RECORD(TCustomForm, module::Forms)
PLATFORM_CLASS_RECORD(TForm, module::Forms, FormProperties)
PLATFORM_CLASS_RECORD(TCustomDockForm, module::Forms)

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner) { Screen()->AddForm(this); }

void TCustomForm::SetChildOrder(TComponent* Child, int Order)
{
    if (dynamicAs<TControl>(Child)) TScrollingWinControl::SetChildOrder(Child, Order);
    else Child->SetComponentIndex(Order);
}

TMainMenu* TCustomForm::Menu() const { return dynamicAs<TMainMenu>(objValue("Menu")); }
TMenuItem* TCustomForm::WindowMenu() const { return dynamicAs<TMenuItem>(objValue("WindowMenu")); }
TWinControl* TCustomForm::ActiveControl() const { return dynamicAs<TWinControl>(objValue("ActiveControl")); }

bool TCustomForm::ReadOwnValue(std::string_view name, formfile::TReader& reader)
{
    for (std::string_view value : {"TextHeight", "PixelsPerInch"})
        if (isOwnValue(name, value)) {
            setValue(value, std::int64_t{reader.ReadInteger()});
            return true;
        }
    if (isOwnValue(name, "IgnoreFontProperty")) {
        reader.ReadBoolean();
        return true;
    }
    if (isOwnValue(name, "OldCreateOrder")) {
        reader.SkipValue();
        return true;
    }
    return TScrollingWinControl::ReadOwnValue(name, reader);
}

void TCustomForm::BeforeDestruction()
{
    Screen()->RemoveForm(this);
    TScrollingWinControl::BeforeDestruction();
}

const TypeModule& formsModule()
{
    static const TypeModule table(module::Forms, {
        otherType(u"TFormBorderStyle", TypeKind::Enumeration),
        otherType(u"TBorderIcons", TypeKind::Set),
        otherType(u"TFormStyle", TypeKind::Enumeration),
        otherType(u"TPosition", TypeKind::Enumeration),
        otherType(u"TWindowState", TypeKind::Enumeration),
        otherType(u"TCloseAction", TypeKind::Enumeration),
        otherType(u"TCloseEvent", TypeKind::Method),
        classType(TControlScrollBar::classInfo()),
        classType(TScrollingWinControl::classInfo()),
        classType(TGlassFrame::classInfo()),
        classType(TCustomForm::classInfo()),
        classType(TForm::classInfo()),
        classType(TCustomDockForm::classInfo()),
        classType(u"TMonitor", TObject::classInfo()),
        classType(TScreen::classInfo()),
        otherType(u"THintInfo", TypeKind::Record),
        classType(TApplication::classInfo()),
    });
    return table;
}

} // namespace platform
