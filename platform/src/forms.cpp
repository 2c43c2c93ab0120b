/*
 * Defines the class records of the form classes, the screen and the application, and lists them in
 * the Forms type table together with the enumerations, sets and helper types that go with them.
 */
#include "platform/forms.h"

#include "platform/classinfo.h"
#include "platform/modules.h"

namespace platform {

// The second argument is the parent, giving the chain TScrollingWinControl, TCustomForm, TForm;
// TCustomDockForm branches off at TCustomForm.
PLATFORM_CLASS_RECORD(TScrollingWinControl, TWinControl, module::Forms)
PLATFORM_CLASS_RECORD(TCustomForm, TScrollingWinControl, module::Forms)
PLATFORM_CLASS_RECORD(TForm, TCustomForm, module::Forms)
PLATFORM_CLASS_RECORD(TCustomDockForm, TCustomForm, module::Forms)
PLATFORM_CLASS_RECORD(TScreen, TComponent, module::Forms)
PLATFORM_CLASS_RECORD(TApplication, TComponent, module::Forms)

const TypeModule& formsModule()
{
    // TControlScrollBar, TGlassFrame and TMonitor have no record of their own here, so the table
    // makes one from the name and the parent given.
    static const TypeModule table(module::Forms, {
        otherType(u"TFormBorderStyle", TypeKind::Enumeration),
        otherType(u"TBorderIcons", TypeKind::Set),
        otherType(u"TFormStyle", TypeKind::Enumeration),
        otherType(u"TPosition", TypeKind::Enumeration),
        otherType(u"TWindowState", TypeKind::Enumeration),
        otherType(u"TCloseAction", TypeKind::Enumeration),
        otherType(u"TCloseEvent", TypeKind::Method),
        classType(u"TControlScrollBar", TPersistent::classInfo()),
        classType(TScrollingWinControl::classInfo()),
        classType(u"TGlassFrame", TPersistent::classInfo()),
        classType(TCustomForm::classInfo()),
        classType(TForm::classInfo()),
        classType(TCustomDockForm::classInfo()),
        classType(u"TMonitor", TObject::classInfo()),
        classType(TScreen::classInfo()),
        otherType(u"THintInfo", TypeKind::Record),
        classType(TApplication::classInfo()),
    });
    return table;
}

} // namespace platform
