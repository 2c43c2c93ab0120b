#include "platform/extctrls/extctrls.h"

#include "platform/controls/rows.h"
#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"

namespace platform {

namespace {

using namespace rows;

inline constexpr TPropInfo ImageOwnRows[] = {
    Align, Anchors, AutoSizeFalse,
    boolProp("Center", false),
    Constraints, DragCursor, DragKind, DragMode, Enabled,
    boolProp("IncrementalDisplay", false),
    ParentShowHint,
    subObjectProp<&TImage::Picture>("Picture", types::Picture),
    PopupMenu,
    boolProp("Proportional", false),
    ShowHint,
    boolProp("Stretch", false),
    Touch,
    boolProp("Transparent", false),
    VisibleTrue,
    OnClick, OnContextPopup, OnDblClick, OnGesture, OnMouseActivate,
    event("OnProgress"),
    event("OnFindGraphicClass"), // later writers
};
inline constexpr auto ImageProperties = joinRows(ImageOwnRows, DockDropEvents, DragEvents, MouseEvents, LaterControlRows);

inline constexpr TPropInfo TimerProperties[] = {
    Enabled,
    ordProp("Interval", types::Cardinal, 1000),
    notify("OnTimer"),
};

} // namespace

PLATFORM_CLASS_RECORD(TImage, module::ExtCtrls, ImageProperties)
PLATFORM_CLASS_RECORD(TTimer, module::ExtCtrls, TimerProperties, cfGroupWithControls)
PLATFORM_CLASS_RECORD(TCustomTrayIcon, module::ExtCtrls)

const TypeModule& extCtrlsModule()
{
    static const TypeModule table(module::ExtCtrls, {
        otherType(u"TBalloonFlags", TypeKind::Enumeration),
        classType(TImage::classInfo()),
        classType(TTimer::classInfo()),
        classType(TCustomTrayIcon::classInfo()),
    });
    return table;
}

} // namespace platform
