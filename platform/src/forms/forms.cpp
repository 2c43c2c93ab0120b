#include "platform/forms/forms.h"

#include "platform/core/classinfo.h"
#include "platform/core/modules.h"
#include "platform/forms/application.h"

namespace platform {

PLATFORM_CLASS_RECORD(TScrollingWinControl, module::Forms)
PLATFORM_CLASS_RECORD(TCustomForm, module::Forms)
PLATFORM_CLASS_RECORD(TForm, module::Forms)
PLATFORM_CLASS_RECORD(TCustomDockForm, module::Forms)

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner) { Screen()->AddForm(this); }

void TCustomForm::SetChildOrder(TComponent* Child, int Order)
{
    if (dynamicAs<TControl>(Child)) TScrollingWinControl::SetChildOrder(Child, Order);
    else Child->SetComponentIndex(Order);
}

void TCustomForm::BeforeDestruction()
{
    Screen()->RemoveForm(this);
    TScrollingWinControl::BeforeDestruction();
}

const TypeModule& formsModule()
{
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
