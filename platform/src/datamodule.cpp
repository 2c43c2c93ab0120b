/*
 * Defines the class record that places TDataModule under TComponent in the Classes module.
 */
#include "platform/datamodule.h"

#include "platform/classinfo.h"
#include "platform/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TDataModule, TComponent, module::Classes)

} // namespace platform
