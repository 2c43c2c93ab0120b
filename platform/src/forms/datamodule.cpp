/*
 * Describes what a data module publishes and which extra integers it keeps from a form file, and
 * ties its lifetime to the screen's list. The constructor registers the module with Screen() and
 * BeforeDestruction takes it out again.
 */
#include "platform/forms/datamodule.h"

#include "platform/core/classinfo.h"
#include "platform/core/ownvalues.h"
#include "platform/catalogue/modules.h"
#include "platform/core/published.h"
#include "platform/core/stdtypes.h"
#include "platform/forms/application.h"

namespace platform {

namespace {
inline constexpr TPropInfo DataModuleProperties[] = {
    ordProp("OldCreateOrder", types::Boolean, nodefault),
    rows::notify("OnCreate"),
    rows::notify("OnDestroy"),
};

// Kept beside the published values, as the file gives them: the design size and
// position of the module's window.
inline constexpr Key<int> Height{ordProp("Height", types::Integer, 0), &Height};
// A key refers to its own address, which works in a constant because the variable has static
// storage.
inline constexpr Key<int> Width{ordProp("Width", types::Integer, 0), &Width};
inline constexpr Key<int> HorizontalOffset{ordProp("HorizontalOffset", types::Integer, 0), &HorizontalOffset};
inline constexpr Key<int> VerticalOffset{ordProp("VerticalOffset", types::Integer, 0), &VerticalOffset};
inline constexpr Key<int> PixelsPerInch{ordProp("PixelsPerInch", types::Integer, 0), &PixelsPerInch};
// A key declared above takes part in streaming only once it is listed here; these values stay out
// of the published rows.
inline constexpr TOwnValue DataModuleOwnValues[] = {
    own::keptInteger<Height>(),         own::keptInteger<Width>(), own::keptInteger<HorizontalOffset>(),
    own::keptInteger<VerticalOffset>(), own::keptInteger<PixelsPerInch>(),
};
} // namespace

PLATFORM_CLASS_RECORD(TDataModule, module::Classes, DataModuleProperties, 0, {.ownValues = DataModuleOwnValues})

TDataModule::TDataModule(TComponent* AOwner) : TComponent(AOwner) { Screen()->AddDataModule(this); }

void TDataModule::BeforeDestruction()
{
    // The screen holds plain pointers, so without this step its list would keep pointing at a
    // destroyed module.
    Screen()->RemoveDataModule(this);
    TComponent::BeforeDestruction();
}

} // namespace platform
