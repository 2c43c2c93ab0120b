#include "platform/menus/menus.h"

#include "platform/core/classinfo.h"
#include "platform/core/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TMenuItem, module::Menus, {}, cfGroupWithControls)
PLATFORM_CLASS_RECORD(TMenu, module::Menus, {}, cfGroupWithControls)
PLATFORM_CLASS_RECORD(TMainMenu, module::Menus)
PLATFORM_CLASS_RECORD(TPopupMenu, module::Menus)

// The platform files menu items before the program runs.
const ClassInfo& classRegisteredAtStart() { return TMenuItem::classInfo(); }

const TypeModule& menusModule()
{
    static const TypeModule table(module::Menus, {
        otherType(u"TMenuBreak", TypeKind::Enumeration),
        otherType(u"TPopupAlignment", TypeKind::Enumeration),
        otherType(u"TShortCut", TypeKind::Integer),
        classType(u"EMenuError", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TMenuActionLink", actnListModule().classNamed(u"TActionLink")),
        classType(TMenuItem::classInfo()),
        classType(TMenu::classInfo()),
        classType(TMainMenu::classInfo()),
        classType(TPopupMenu::classInfo()),
        classType(u"TPopupList", classesModule().classNamed(u"TList")),
        classType(u"TShortCutList", classesModule().classNamed(u"TStringList")),
    });
    return table;
}

} // namespace platform
