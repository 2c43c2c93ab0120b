/*
 * Supplies the ordered table of type modules that class lookup walks. Order matters: FindAnyClass
 * takes the first class whose name ends with the wanted text, so moving an entry can change which
 * class a skin's entry resolves to.
 */
#include "program/catalogue.h"

#include "platform/catalogue/modules.h"
#include "program/skineventu.h"

#include <array>

namespace program {

std::span<const platform::TypeModule* const> programModules()
{
    using namespace platform;
    // The build's module order; the program's own SkinEventU comes right after the
    // runtime's core modules.
    static const std::array<const TypeModule*, 25> modules = {
        &systemVariantsModule(), &systemModule(),     &sysUtilsModule(),
        &SkinEventU::moduleTypes(),
        &stdCtrlsModule(),       &extCtrlsModule(),   &syncObjsModule(),
        &classesModule(),        &dialogsModule(),    &helpIntfsModule(),
        &contnrsModule(),        &themesModule(),     &genericsCollectionsModule(),
        &formsModule(),          &imgListModule(),    &graphicsModule(),
        &winRegistryModule(),    &stdActnsModule(),   &controlsModule(),
        &actnListModule(),       &menusModule(),      &comCtrlsModule(),
        &winComObjModule(),      &printersModule(),   &rttiModule(),
    };
    // The span owns nothing; it stays valid after the return because the array it views is static.
    return modules;
}

} // namespace program
