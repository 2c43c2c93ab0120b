/*
 * Describes the published properties of forms and scroll bars and implements how a form sizes,
 * scales and registers itself. A form stores its client size, while Width and Height speak of the
 * whole window, so the accessors add or take off the frame. During loading an outer size is stored
 * as it comes and flagged; Loaded() converts it once the form has been read, then scales the form
 * to the screen's resolution.
 */
#include "platform/forms/forms.h"

#include "platform/controls/rows.h"
#include "platform/core/classinfo.h"
#include "platform/core/ownvalues.h"
#include "platform/catalogue/modules.h"
#include "platform/forms/application.h"
#include "platform/menus/menus.h"

#include "formfile/reader.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

using namespace rows;
using namespace props;

// The last argument of a row is the value that counts as unchanged, such as 8 for Increment or
// true for ParentColor. Changing it alters which stored values are taken as defaults.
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


// The two bars are objects with properties of their own, described by ControlScrollBarProperties.
inline constexpr TPropInfo ScrollingWinControlProperties[] = {
    HorzScrollBar,
    VertScrollBar,
};

// A form's client size is its control size; its Width and Height are the whole window's.
enum class FormSize { ClientWidth, ClientHeight, Width, Height };

template <FormSize Which>
PropValue formSize(const TPersistent& self, const TPropInfo&)
{
    // The cast is unchecked, so a row made by formSizeProp may be attached to TCustomForm and its
    // descendants only.
    const auto& form = static_cast<const TCustomForm&>(self);
    // Height takes the default branch so that each path returns a value.
    switch (Which) {
    case FormSize::ClientWidth: return std::int64_t{form.ClientWidth()};
    case FormSize::ClientHeight: return std::int64_t{form.ClientHeight()};
    case FormSize::Width: return std::int64_t{form.OuterWidth()};
    default: return std::int64_t{form.OuterHeight()};
    }
}

template <FormSize Which>
void setFormSize(TPersistent& self, const TPropInfo&, const PropValue& value)
{
    auto& form = static_cast<TCustomForm&>(self);
    // std::get throws if the value is not held as a 64-bit integer, so a property of this type
    // must be given an ordinal.
    const auto size = static_cast<std::int32_t>(std::get<std::int64_t>(value));
    // The outer and client setters differ in more than arithmetic: the outer ones may postpone the
    // conversion until Loaded(), the client ones cancel such a postponement.
    switch (Which) {
    case FormSize::ClientWidth: form.SetClientWidthOf(size); break;
    case FormSize::ClientHeight: form.SetClientHeightOf(size); break;
    case FormSize::Width: form.SetOuterWidth(size); break;
    case FormSize::Height: form.SetOuterHeight(size); break;
    }
}

template <FormSize Which>
constexpr TPropInfo formSizeProp(std::string_view name)
{
    // Which is a template argument, so plain function pointers are enough and the row can be a
    // compile-time constant.
    return customProp(name, types::Integer, formSize<Which>, setFormSize<Which>);
}

/// a - b, within what an integer holds and not below 0: a client size.
int clientFrom(int outer, int frame)
{
    // Subtracting in 64 bits keeps extreme values from overflowing before the clamp. A window 5
    // wide with a frame of 16 gives 0, not -11.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{outer} - frame, 0, INT32_MAX));
}
/// a + b, within what an integer holds.
int outerFrom(int client, int frame)
{
    // Unlike clientFrom this may return a negative number; only the range of the integer is
    // enforced.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{client} + frame, INT32_MIN, INT32_MAX));
}

// withDefault changes the default of a shared row for forms alone: ParentFont and Visible start as
// false here. The four size rows go through formSizeProp, because reading or writing them involves
// the window frame.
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
    formSizeProp<FormSize::ClientHeight>("ClientHeight"),
    formSizeProp<FormSize::ClientWidth>("ClientWidth"),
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
    formSizeProp<FormSize::Height>("Height"),
    strProp("HelpFile", types::UnicodeString),
    form::Icon,
    boolProp("KeyPreview", false),
    Padding,
    form::Menu,
    ordProp("OldCreateOrder", types::Boolean, nodefault),
    refProp("ObjectMenuItem", types::MenuItemRef),
    ParentBiDiMode,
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
    formSizeProp<FormSize::Width>("Width"),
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
// The form's own code writes its resolution after every published property, handlers
// included (and its TextHeight after that).
inline constexpr TPropInfo FormWrittenLast[] = {form::PixelsPerInch};
// FormWrittenLast has to remain the final group; rows joined after it would be written behind the
// resolution.
inline constexpr auto FormProperties =
    joinRows(FormOwnRows, DockDropEvents, KeyEvents, MouseEvents, LaterControlRows, FormWrittenLast);

// What a form streams by its own code, after its controls' values: `PixelsPerInch` where
// its class does not publish it, `TextHeight`, and two values of later writers that it
// reads and drops, `IgnoreFontProperty` (a Boolean) and `OldCreateOrder` (any value).
inline constexpr TOwnValue FormOwnValues[] = {
    own::keptInteger<form::PixelsPerInch>(),
    own::keptInteger<form::TextHeight>(true),
    own::dropped("IgnoreFontProperty", [](TPersistent&, formfile::TReader& in) { in.ReadBoolean(); }),
    own::dropped("OldCreateOrder", [](TPersistent&, formfile::TReader& in) { in.SkipValue(); }),
};

} // namespace

// TCustomForm carries the own values but no published rows, and TForm adds the rows. Descendants
// of TCustomForm that do not pass through TForm, such as TCustomDockForm, thus get the former
// without the latter.
PLATFORM_CLASS_RECORD(TControlScrollBar, module::Forms, ControlScrollBarProperties)
PLATFORM_CLASS_RECORD(TGlassFrame, module::Forms, GlassFrameProperties)
PLATFORM_CLASS_RECORD(TScrollingWinControl, module::Forms, ScrollingWinControlProperties)
PLATFORM_CLASS_RECORD(TCustomForm, module::Forms, {}, 0, {.ownValues = FormOwnValues})
PLATFORM_CLASS_RECORD(TForm, module::Forms, FormProperties)
PLATFORM_CLASS_RECORD(TCustomDockForm, module::Forms)

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner)
{
    // The form is still under construction here, so the screen must do no more than store the
    // pointer, which is all AddForm does.
    Screen()->AddForm(this);
    // A new form's window is 320 by 240 pixels with its sizeable frame: the size that a
    // skin storing none (an inherited form whose ancestor gave it) shows.
    const FrameSize f = frameSize(bsSizeable, false);
    // SetBounds takes the client size, so the frame comes off the window size first.
    SetBounds(0, 0, clientFrom(NewFormWidth, f.width), clientFrom(NewFormHeight, f.height));
}

void TCustomForm::SetChildOrder(TComponent* Child, int Order)
{
    // Controls are ordered by the base class. Other components, such as a timer, have no place
    // among the controls, so their order is their component index.
    if (dynamicAs<TControl>(Child)) TScrollingWinControl::SetChildOrder(Child, Order);
    else Child->SetComponentIndex(Order);
}

TMainMenu* TCustomForm::Menu() const { return value(form::Menu); }
TMenuItem* TCustomForm::WindowMenu() const { return value(form::WindowMenu); }

FrameSize frameSize(TFormBorderStyle style, bool menu)
{
    // Borders count twice, for left and right or top and bottom, and the caption adds to the
    // height alone. bsNone leaves the size as constructed, though a menu still adds its bar.
    FrameSize size;
    switch (style) {
    case bsNone: break;
    case bsSizeable:
    case bsSizeToolWin: size = {2 * frame::SizeableBorder, frame::Caption + 2 * frame::SizeableBorder}; break;
    default: size = {2 * frame::FixedBorder, frame::Caption + 2 * frame::FixedBorder}; break; // single, dialog, tool window
    }
    if (menu) size.height += frame::MenuBar;
    return size;
}

// While the flag is set, Width() already holds the whole window's width, and adding the frame
// would count it twice.
int TCustomForm::OuterWidth() const { return m_outerWidth ? Width() : outerFrom(Width(), frame().width); }
int TCustomForm::OuterHeight() const { return m_outerHeight ? Height() : outerFrom(Height(), frame().height); }

void TCustomForm::SetOuterWidth(int value)
{
    // The frame depends on border style and menu, which may not have been read yet, so during
    // loading the value is stored unconverted. With a frame 16 wide, a Width of 336 is held as 336
    // until Loaded() makes it 320; outside loading it becomes 320 at once.
    m_outerWidth = isLoading();
    SetClientWidth(m_outerWidth ? value : clientFrom(value, frame().width));
}

void TCustomForm::SetOuterHeight(int value)
{
    // Width and height have separate flags because a file may give one as an outer size and the
    // other as a client size.
    m_outerHeight = isLoading();
    SetClientHeight(m_outerHeight ? value : clientFrom(value, frame().height));
}

void TCustomForm::SetClientWidthOf(int value)
{
    // A client width overrides an outer width read earlier. If the flag stayed set, Loaded() would
    // take the frame off a size that never included it.
    m_outerWidth = false;
    SetClientWidth(value);
}

void TCustomForm::SetClientHeightOf(int value)
{
    // Cleared for the same reason as in the width setter.
    m_outerHeight = false;
    SetClientHeight(value);
}

void TCustomForm::ChangeScale(int M, int D)
{
    // A ratio that is zero or negative on either side leaves the form as it is; D is also the
    // divisor below.
    if (M <= 0 || D <= 0) return;
    // The bounds are saved before the base class runs, so the result does not depend on what it
    // does to them.
    const int left = Left();
    const int top = Top();
    const int width = Width();
    const int height = Height();
    TScrollingWinControl::ChangeScale(M, D);
    // The position is kept and the size scaled once from the saved values: a width of 320 with M =
    // 120 and D = 96 becomes 400.
    SetBounds(left, top, MulDiv(width, M, D), MulDiv(height, M, D));
}

void TCustomForm::Loaded()
{
    // This has to precede scaling, since the frame does not grow with the contents. For a window
    // of 336, a frame of 16 and a ratio of 120 to 96, the client width is (336 - 16) * 1.25 = 400;
    // scaling first would give 420 - 16 = 404.
    if (m_outerWidth || m_outerHeight) {
        const FrameSize f = frame();
        SetBounds(Left(), Top(), m_outerWidth ? clientFrom(Width(), f.width) : Width(),
                  m_outerHeight ? clientFrom(Height(), f.height) : Height());
        // From here on Width() and Height() are client sizes again, and a further call to Loaded()
        // takes nothing off.
        m_outerWidth = m_outerHeight = false;
    }
    const int designed = PixelsPerInch();
    const int screen = Screen()->PixelsPerInch();
    // A designed resolution of 0 or less gives no ratio to scale by, so the form keeps its size.
    if (value(form::Scaled) && designed > 0 && designed != screen) {
        ChangeScale(screen, designed);
        // Recording the new resolution keeps a later Loaded() from scaling the form a second time.
        setValue(form::PixelsPerInch, screen);
    }
    TScrollingWinControl::Loaded();
}

void TCustomForm::BeforeDestruction()
{
    // Undoes the AddForm of the constructor. The screen keeps plain pointers, so a form left in
    // its list would dangle; both global objects are told before the base class does its part.
    Screen()->RemoveForm(this);
    Application()->FormDestroyed(this);
    TScrollingWinControl::BeforeDestruction();
}

const TypeModule& formsModule()
{
    // Records entered through classInfo() must belong to module::Forms, including those of TScreen
    // and TApplication, which are defined beside their methods. TMonitor has no such record, so
    // the table makes one under TObject.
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
