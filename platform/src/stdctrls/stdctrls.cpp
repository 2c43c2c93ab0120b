#include "platform/stdctrls/stdctrls.h"

#include "platform/core/classinfo.h"
#include "platform/core/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TCustomLabel, module::StdCtrls)
PLATFORM_CLASS_RECORD(TLabel, module::StdCtrls)
PLATFORM_CLASS_RECORD(TCustomEdit, module::StdCtrls)
PLATFORM_CLASS_RECORD(TEdit, module::StdCtrls)
PLATFORM_CLASS_RECORD(TButtonControl, module::StdCtrls)
PLATFORM_CLASS_RECORD(TCustomButton, module::StdCtrls)
PLATFORM_CLASS_RECORD(TButton, module::StdCtrls)
PLATFORM_CLASS_RECORD(TScrollBar, module::StdCtrls)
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
        classType(u"TImageMargins", TPersistent::classInfo()),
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
