#include "platform/dialogs/dialogs.h"

#include "platform/core/classinfo.h"
#include "platform/core/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TCommonDialog, module::Dialogs, {}, cfGroupWithControls)
PLATFORM_CLASS_RECORD(TOpenDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TSaveDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomFileDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomFileOpenDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TFileOpenDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomFileSaveDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TFileSaveDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomTaskDialog, module::Dialogs)

const TypeModule& dialogsModule()
{
    const TypeModule& classes = classesModule();
    static const TypeModule table(module::Dialogs, {
        otherType(u"TOpenOption", TypeKind::Enumeration),
        otherType(u"TOpenOptions", TypeKind::Set),
        otherType(u"TMsgDlgType", TypeKind::Enumeration),
        otherType(u"TMsgDlgButtons", TypeKind::Set),
        classType(TCommonDialog::classInfo()),
        classType(TOpenDialog::classInfo()),
        classType(TSaveDialog::classInfo()),
        classType(u"TFileTypeItem", classes.classNamed(u"TCollectionItem")),
        classType(u"TFileTypeItems", classes.classNamed(u"TOwnedCollection")),
        classType(u"TFavoriteLinkItem", classes.classNamed(u"TCollectionItem")),
        classType(u"TFavoriteLinkItems", classes.classNamed(u"TOwnedCollection")),
        classType(TCustomFileDialog::classInfo()),
        classType(TCustomFileOpenDialog::classInfo()),
        classType(TFileOpenDialog::classInfo()),
        classType(TCustomFileSaveDialog::classInfo()),
        classType(TFileSaveDialog::classInfo()),
        classType(u"TTaskDialogProgressBar", TPersistent::classInfo()),
        classType(u"TTaskDialogBaseButtonItem", classes.classNamed(u"TCollectionItem")),
        classType(u"TTaskDialogButtonItem", u"TTaskDialogBaseButtonItem"),
        classType(u"TTaskDialogRadioButtonItem", u"TTaskDialogBaseButtonItem"),
        classType(u"TTaskDialogButtons", classes.classNamed(u"TOwnedCollection")),
        classType(TCustomTaskDialog::classInfo()),
    });
    return table;
}

} // namespace platform
