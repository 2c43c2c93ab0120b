// Loads each input into a blank form with every carried component class registered:
// no input may crash the form reader, leak, or leave a half-built component reachable
// beyond what a failed read keeps.

#include "platform/core/classregistry.h"
#include "platform/dialogs/dialogs.h"
#include "platform/extctrls/extctrls.h"
#include "platform/forms/forms.h"
#include "platform/imglist/imglist.h"
#include "platform/menus/menus.h"
#include "platform/reader/formreader.h"
#include "platform/stdctrls/stdctrls.h"

#include "formfile/exception.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform;
    static const bool registered = [] {
        for (const ClassInfo* cls :
             {&TButton::classInfo(), &TLabel::classInfo(), &TEdit::classInfo(), &TScrollBar::classInfo(),
              &TImage::classInfo(), &TTimer::classInfo(), &TMainMenu::classInfo(), &TPopupMenu::classInfo(),
              &TOpenDialog::classInfo(), &TSaveDialog::classInfo(), &TImageList::classInfo(), &TForm::classInfo()})
            RegisterClass(*cls);
        return true;
    }();
    (void)registered;
    OwnedPtr<TForm> form(new TForm(nullptr));
    try {
        TFormReader(std::string_view(reinterpret_cast<const char*>(data), size)).ReadRootComponent(form.get());
    } catch (const formfile::Exception&) {
        // A bad skin fails with its message; what stays is owned by the form.
    }
    return 0;
}
