/*
 * Defines the class records of the dialog components and gathers them, with related enumerations,
 * sets and helper classes, into the type table of the Dialogs module. Classes that have a record
 * here enter the table through classInfo(); the others are given by name with a parent, and the
 * table makes their records itself.
 */
#include "platform/dialogs.h"

#include "platform/classinfo.h"
#include "platform/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TCommonDialog, TComponent, module::Dialogs)
PLATFORM_CLASS_RECORD(TOpenDialog, TCommonDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TSaveDialog, TOpenDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomFileDialog, TComponent, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomFileOpenDialog, TCustomFileDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TFileOpenDialog, TCustomFileOpenDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomFileSaveDialog, TCustomFileDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TFileSaveDialog, TCustomFileSaveDialog, module::Dialogs)
PLATFORM_CLASS_RECORD(TCustomTaskDialog, TComponent, module::Dialogs)

const TypeModule& dialogsModule()
{
    // Parents such as TCollectionItem belong to another module, so that module's table has to
    // exist before this one can look them up. A name it does not hold raises std::logic_error.
    const TypeModule& classes = classesModule();
    // Built on the first call and shared afterwards. TTaskDialogBaseButtonItem has to stay above
    // the two button items that name it as parent, since a parent given by name is sought among
    // the entries already added.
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
