// TEvent.ButtonClick, apart from the rest of SkinEventU: it shows a message box, and the
// loader, its tool and its tests must not need the widgets for that.

#include "program/skineventu.h"

#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/stdctrls/stdctrls.h"
#include "widgets/dialogs.h"

namespace SkinEventU {

using namespace platform;

void TEvent::ButtonClick(const void* /*Data*/, TObject* Sender)
{
    // The class-testing conversion: a TButton or a descendant, nothing else.
    auto* Button = dynamicAs<TButton>(Sender);
    if (!Button) throw EInvalidCast(std::string(msg::InvalidCast));
    ShowMessage(Button->Caption() + u" Click");
}

} // namespace SkinEventU
