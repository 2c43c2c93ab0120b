/*
 * Gives the root class its record, the one without a parent, and answers questions about name and
 * ancestry through the record that ClassType returns.
 */
#include "platform/object.h"

#include "platform/classinfo.h"
#include "platform/modules.h"

namespace platform {

const ClassInfo& TObject::classInfo()
{
    static const ClassInfo record(u"TObject", nullptr, module::System);
    return record;
}

std::u16string_view TObject::ClassName() const { return ClassType().className(); }

bool TObject::InheritsFrom(const ClassInfo& ancestor) const { return ClassType().inheritsFrom(ancestor); }

} // namespace platform
