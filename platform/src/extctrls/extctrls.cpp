/*
 * Describes the published properties of the image and the timer and registers them, with the tray
 * icon, in the ExtCtrls module. Rows are attached to the class records, and extCtrlsModule()
 * collects those records in a table built once.
 */
#include "platform/extctrls/extctrls.h"

#include "platform/controls/rows.h"
#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"

namespace platform {

namespace {

using namespace rows;
using namespace props;

// Rows qualified with image:: are particular to images; the unqualified ones are shared with other
// controls, so changing one of those reaches beyond TImage.
inline constexpr TPropInfo ImageOwnRows[] = {
    Align, Anchors, AutoSize,
    image::Center,
    Constraints, DragCursor, DragKind, DragMode, Enabled,
    boolProp("IncrementalDisplay", false),
    ParentShowHint,
    image::Picture,
    PopupMenu,
    image::Proportional,
    ShowHint,
    image::Stretch,
    Touch,
    image::Transparent,
    Visible,
    OnClick, OnContextPopup, OnDblClick, OnGesture, OnMouseActivate,
    event("OnProgress"),
    event("OnFindGraphicClass"), // later writers
};
// The image's own rows come first, followed by the shared event groups.
inline constexpr auto ImageProperties = joinRows(ImageOwnRows, DockDropEvents, DragEvents, MouseEvents, LaterControlRows);

// Enabled has to be qualified, as the plain name refers to the row that controls use.
inline constexpr TPropInfo TimerProperties[] = {
    timer::Enabled,
    timer::Interval,
    timer::OnTimer,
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
