/*
 * Ties five action classes to their parents and modules, then lists them in the ActnList and
 * StdActns type tables, which are filled on first use. By the records, THintAction leads through
 * TCustomAction, TContainedAction and TBasicAction to TComponent.
 */
#include "platform/actnlist.h"

#include "platform/classinfo.h"
#include "platform/modules.h"

namespace platform {

// TBasicAction belongs to System.Classes, THintAction to StdActns.
PLATFORM_CLASS_RECORD(TBasicAction, TComponent, module::Classes)
PLATFORM_CLASS_RECORD(TContainedAction, TBasicAction, module::ActnList)
PLATFORM_CLASS_RECORD(TCustomActionList, TComponent, module::ActnList)
PLATFORM_CLASS_RECORD(TCustomAction, TContainedAction, module::ActnList)
PLATFORM_CLASS_RECORD(THintAction, TCustomAction, module::StdActns)

const TypeModule& actnListModule()
{
    // TActionLink is the one class here described by name instead of by record, so its parent
    // TBasicActionLink has to keep its row in the Classes table.
    static const TypeModule table(module::ActnList, {
        classType(TContainedAction::classInfo()),
        classType(TCustomActionList::classInfo()),
        classType(u"TActionLink", classesModule().classNamed(u"TBasicActionLink")),
        classType(TCustomAction::classInfo()),
        otherType(u"TActionListState", TypeKind::Enumeration),
        otherType(u"TActionEvent", TypeKind::Method),
    });
    return table;
}

const TypeModule& stdActnsModule()
{
    static const TypeModule table(module::StdActns, {
        classType(THintAction::classInfo()),
    });
    return table;
}

} // namespace platform
