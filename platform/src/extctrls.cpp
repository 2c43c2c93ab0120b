/*
 * Defines the class records of the image, timer and tray icon components and lists them, with one
 * enumeration, in the ExtCtrls type table, which is built on the first call and shared afterwards.
 */
#include "platform/extctrls.h"

#include "platform/classinfo.h"
#include "platform/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TImage, TGraphicControl, module::ExtCtrls)
PLATFORM_CLASS_RECORD(TTimer, TComponent, module::ExtCtrls)
PLATFORM_CLASS_RECORD(TCustomTrayIcon, TComponent, module::ExtCtrls)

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
