#include "platform/extctrls/extctrls.h"

#include "platform/core/classinfo.h"
#include "platform/core/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TImage, module::ExtCtrls)
PLATFORM_CLASS_RECORD(TTimer, module::ExtCtrls, {}, cfGroupWithControls)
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
