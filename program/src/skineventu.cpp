#include "program/skineventu.h"

#include "platform/classinfo.h"

namespace SkinEventU {

namespace {
constexpr std::u16string_view ModuleName = u"SkinEventU";
}

PLATFORM_CLASS_RECORD(TEvent, platform::TObject, ModuleName)

const platform::TypeModule& moduleTypes()
{
    static const platform::TypeModule table(ModuleName, {platform::classType(TEvent::classInfo())});
    return table;
}

} // namespace SkinEventU
