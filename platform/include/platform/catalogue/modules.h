#pragma once
// The platform's modules: their names, and each module's table of public types in
// declaration order. Which modules a program carries, and in what order, is the
// program's business (its catalogue lists them).

#include "platform/core/modulenames.h"
#include "platform/core/rtti.h"

#include <string_view>

namespace platform {



/// Each module's table, made on first use.
const TypeModule& systemVariantsModule();
const TypeModule& systemModule();
const TypeModule& sysUtilsModule();
const TypeModule& stdCtrlsModule();
const TypeModule& extCtrlsModule();
const TypeModule& syncObjsModule();
const TypeModule& classesModule();
const TypeModule& dialogsModule();
const TypeModule& helpIntfsModule();
const TypeModule& contnrsModule();
const TypeModule& themesModule();
const TypeModule& genericsCollectionsModule();
const TypeModule& formsModule();
const TypeModule& imgListModule();
const TypeModule& graphicsModule();
const TypeModule& winRegistryModule();
const TypeModule& stdActnsModule();
const TypeModule& controlsModule();
const TypeModule& actnListModule();
const TypeModule& menusModule();
const TypeModule& comCtrlsModule();
const TypeModule& winComObjModule();
const TypeModule& printersModule();
const TypeModule& rttiModule();

} // namespace platform
