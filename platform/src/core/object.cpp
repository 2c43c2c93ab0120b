/*
 * Provides the root class record, which has no parent, and answers questions of name and ancestry
 * through the object's own ClassType.
 */
#include "platform/core/object.h"

#include "platform/core/classinfo.h"
#include "platform/core/modulenames.h"

namespace platform {

const ClassInfo& TObject::classInfo()
{
    static const ClassInfo record(u"TObject", nullptr, module::System);
    return record;
}

std::u16string_view TObject::ClassName() const { return ClassType().className(); }

bool TObject::InheritsFrom(const ClassInfo& ancestor) const { return ClassType().inheritsFrom(ancestor); }

} // namespace platform
