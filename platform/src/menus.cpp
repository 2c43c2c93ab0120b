/*
 * Defines the class records of the menu item and the menus, each with its base class, and the type
 * table of the Menus module.
 */
#include "platform/menus.h"

#include "platform/classinfo.h"
#include "platform/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TMenuItem, TComponent, module::Menus)
PLATFORM_CLASS_RECORD(TMenu, TComponent, module::Menus)
PLATFORM_CLASS_RECORD(TMainMenu, TMenu, module::Menus)
PLATFORM_CLASS_RECORD(TPopupMenu, TMenu, module::Menus)

const TypeModule& menusModule()
{
    // Built on the first call and then shared. The parents of the error, action link and list
    // classes are looked up in their own modules' tables, which are therefore fetched during this
    // initialisation.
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
