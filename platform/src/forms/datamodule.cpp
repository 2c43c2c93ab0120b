#include "platform/forms/datamodule.h"

#include "platform/core/classinfo.h"
#include "platform/core/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TDataModule, module::Classes)

} // namespace platform
