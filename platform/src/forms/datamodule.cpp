#include "platform/forms/datamodule.h"

#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"
#include "platform/core/published.h"
#include "platform/forms/application.h"

#include "formfile/reader.h"

namespace platform {

namespace {
inline constexpr TPropInfo DataModuleProperties[] = {
    ordProp("OldCreateOrder", types::Boolean, nodefault),
    rows::notify("OnCreate"),
    rows::notify("OnDestroy"),
};
} // namespace

PLATFORM_CLASS_RECORD(TDataModule, module::Classes, DataModuleProperties)

TDataModule::TDataModule(TComponent* AOwner) : TComponent(AOwner) { Screen()->AddDataModule(this); }

bool TDataModule::ReadOwnValue(std::string_view name, formfile::TReader& reader)
{
    for (std::string_view value : {"Height", "Width", "HorizontalOffset", "VerticalOffset", "PixelsPerInch"})
        if (isOwnValue(name, value)) {
            setValue(value, std::int64_t{reader.ReadInteger()});
            return true;
        }
    return TComponent::ReadOwnValue(name, reader);
}

void TDataModule::BeforeDestruction()
{
    Screen()->RemoveDataModule(this);
    TComponent::BeforeDestruction();
}

} // namespace platform
