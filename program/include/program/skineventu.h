#pragma once
// SkinEventU: the event handlers that the program attaches to the components of a
// loaded skin.

#include "platform/core/object.h"
#include "platform/core/rtti.h"

namespace SkinEventU {

/// The skin's event handlers: class-level methods that run with the class itself as
/// their context. No instance is ever made.
class TEvent : public platform::TObject {
    PLATFORM_CLASS(platform::TObject)
public:
    TEvent() = delete;

    /// The click handler of the skin's buttons, run with the class itself as Data:
    /// shows "<caption> Click" for a TButton (or a descendant) with ShowMessage. Any
    /// other Sender fails with EInvalidCast "Invalid class typecast". Defined apart from
    /// the rest of the module, with the program, so that loading needs no Qt.
    static void ButtonClick(const void* Data, platform::TObject* Sender);
};

/// The module's public types in declaration order.
const platform::TypeModule& moduleTypes();

} // namespace SkinEventU
