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
using namespace props;

inline constexpr TPropInfo ControlScrollBarProperties[] = {
    ordProp("ButtonSize", types::Integer, 0),
    ordProp("Color", types::Color, clBtnHighlight),
    ordProp("Increment", types::ScrollBarInc, 8),
    ordProp("Margin", types::Word, 0),
    boolProp("ParentColor", true),
    scrollbar::Position,
    scrollbar::Range,
    ordProp("Size", types::Integer, 0),
    boolProp("Smooth", false),
    ordProp("Style", types::ScrollBarStyle, ssRegular),
    ordProp("ThumbSize", types::Integer, 0),
    boolProp("Tracking", false),
    scrollbar::Visible,
};

inline constexpr TPropInfo GlassFrameProperties[] = {
    glass::Enabled,
    ordProp("Left", types::Integer, 0),
    ordProp("Top", types::Integer, 0),
    ordProp("Right", types::Integer, 0),
    ordProp("Bottom", types::Integer, 0),
    boolProp("SheetOfGlass", false),
};


inline constexpr TPropInfo ScrollingWinControlProperties[] = {
    HorzScrollBar,
    VertScrollBar,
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
    form::ActiveControl,
    Align,
    form::AlphaBlend,
    form::AlphaBlendValue,
    Anchors,
    form::AutoScroll,
    AutoSize, BiDiMode,
    form::BorderIcons,
    form::BorderStyle,
    ordProp("BorderWidth", types::BorderWidth, 0),
    Caption,
    customProp("ClientHeight", types::Integer, clientSize<false>, setClientSize<false>),
    customProp("ClientWidth", types::Integer, clientSize<true>, setClientSize<true>),
    Color,
    boolProp("TransparentColor", false),
    ordProp("TransparentColorValue", types::Color, 0),
    Constraints, Ctl3D,
    boolProp("UseDockManager", false),
    ordProp("DefaultMonitor", types::DefaultMonitor, dmActiveForm),
    boolProp("DockSite", false),
    DoubleBuffered, DragKind, DragMode, Enabled,
    withDefault(ParentFont, false),
    Font,
    form::FormStyle,
    form::GlassFrame,
    strProp("HelpFile", types::UnicodeString),
    form::Icon,
    boolProp("KeyPreview", false),
    Padding,
    form::Menu,
    ordProp("OldCreateOrder", types::Boolean, nodefault),
    refProp("ObjectMenuItem", types::MenuItemRef),
    ParentBiDiMode,
    form::PixelsPerInch,
    PopupMenu,
    ordProp("PopupMode", types::PopupMode, pmNone),
    refProp("PopupParent", types::CustomFormRef),
    form::Position,
    ordProp("PrintScale", types::PrintScale, poProportional),
    form::Scaled,
    boolProp("ScreenSnap", false),
    ShowHint,
    ordProp("SnapBuffer", types::Integer, 10),
    Touch,
    withDefault(Visible, false),
    form::WindowState,
    form::WindowMenu,
    notify("OnActivate"), event("OnAlignInsertBefore"), event("OnAlignPosition"), event("OnCanResize"), OnClick,
    event("OnClose"), event("OnCloseQuery"), event("OnConstrainedResize"), OnContextPopup, notify("OnCreate"),
    OnDblClick, notify("OnDeactivate"), notify("OnDestroy"), event("OnDockDrop"), event("OnDockOver"), OnGesture,
    event("OnGetSiteInfo"), event("OnHelp"), notify("OnHide"), OnMouseActivate, event("OnMouseWheel"),
    event("OnMouseWheelDown"), event("OnMouseWheelUp"), notify("OnPaint"), notify("OnResize"),
    event("OnShortCut"), notify("OnShow"), event("OnUnDock"),
    // Later writers.
    ordProp("TipMode", types::TipMode, tipDontCare),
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

TMainMenu* TCustomForm::Menu() const { return value(form::Menu); }
TMenuItem* TCustomForm::WindowMenu() const { return value(form::WindowMenu); }

bool TCustomForm::ReadOwnValue(std::string_view name, formfile::TReader& reader)
{
    for (const Key<int>* key : {&form::TextHeight, &form::PixelsPerInch})
        if (isOwnValue(name, key->Name)) {
            setValue(*key, reader.ReadInteger());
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
    Application()->FormDestroyed(this);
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
