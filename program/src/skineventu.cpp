/*
 * Defines TEvent's class record and the module's one-entry type table, which is built on the first
 * call.
 */
#include "program/skineventu.h"

#include "platform/core/classinfo.h"

namespace SkinEventU {

namespace {
constexpr std::u16string_view ModuleName = u"SkinEventU";
}

PLATFORM_CLASS_RECORD(TEvent, ModuleName)

const platform::TypeModule& moduleTypes()
{
    static const platform::TypeModule table(ModuleName, {platform::classType(TEvent::classInfo())});
    return table;
}

} // namespace SkinEventU
