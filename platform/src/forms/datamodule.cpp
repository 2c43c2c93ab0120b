#include "platform/forms/datamodule.h"

#include "platform/core/classinfo.h"
#include "platform/core/modules.h"
#include "platform/forms/application.h"

namespace platform {

PLATFORM_CLASS_RECORD(TDataModule, module::Classes)

TDataModule::TDataModule(TComponent* AOwner) : TComponent(AOwner) { Screen()->AddDataModule(this); }

void TDataModule::BeforeDestruction()
{
    Screen()->RemoveDataModule(this);
    TComponent::BeforeDestruction();
}

} // namespace platform
