/*
 * Records the standard control classes and gathers them, with three enumerations, into the type
 * table of the StdCtrls module. The record macro is given a class, its parent and the module, and
 * stdCtrlsModule() collects the resulting classInfo() objects beside entries made from a name
 * alone.
 */
#include "platform/stdctrls.h"

#include "platform/classinfo.h"
#include "platform/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TCustomLabel, TGraphicControl, module::StdCtrls)
PLATFORM_CLASS_RECORD(TLabel, TCustomLabel, module::StdCtrls)
PLATFORM_CLASS_RECORD(TCustomEdit, TWinControl, module::StdCtrls)
PLATFORM_CLASS_RECORD(TEdit, TCustomEdit, module::StdCtrls)
PLATFORM_CLASS_RECORD(TButtonControl, TWinControl, module::StdCtrls)
PLATFORM_CLASS_RECORD(TCustomButton, TButtonControl, module::StdCtrls)
PLATFORM_CLASS_RECORD(TButton, TCustomButton, module::StdCtrls)
PLATFORM_CLASS_RECORD(TScrollBar, TWinControl, module::StdCtrls)
const ClassInfo& TScrollBarStyleHook::TScrollWindow::classInfo()
{
    return classRecord<TScrollWindow, TWinControl>(u"TScrollBarStyleHook.TScrollWindow", module::StdCtrls);
}

const TypeModule& stdCtrlsModule()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The two style hooks take their parent from themesModule(), which runs while this
    // table is being initialised and so must not call back into stdCtrlsModule().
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
