/*
 * Gives five action classes their class records and serves the type tables of ActnList and
 * StdActns. Each table is a static local, filled on the first call and handed out by reference
 * from then on.
 */
#include "platform/actions/actnlist.h"

#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"

namespace platform {

// TBasicAction belongs to System.Classes, THintAction to StdActns.
PLATFORM_CLASS_RECORD(TBasicAction, module::Classes)
PLATFORM_CLASS_RECORD(TContainedAction, module::ActnList)
PLATFORM_CLASS_RECORD(TCustomActionList, module::ActnList)
PLATFORM_CLASS_RECORD(TCustomAction, module::ActnList)
PLATFORM_CLASS_RECORD(THintAction, module::StdActns)

const TypeModule& actnListModule()
{
    // TActionLink takes its parent from the Classes table, so the first call here runs
    // classesModule() too. That function must not need this table while it fills its own.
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
