// The table of System.Classes: lists, persistent objects, streams, the filers and
// components.

#include "platform/actions/actnlist.h"
#include "platform/core/collection.h"
#include "platform/core/component.h"
#include "platform/forms/datamodule.h"
#include "platform/catalogue/modules.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/stringlist.h"

namespace platform {

// Fills the table on the first call and returns the same object afterwards. C++ guards the
// initialisation of a static local against concurrent callers, but entering it again from its own
// initialiser is undefined, so the SysUtils and System tables used below must not depend on this
// one.
const TypeModule& classesModule()
{
    // Held in a reference because several exception rows need a parent from SysUtils. This line
    // runs on each call, though the rows read it only while the table is being filled.
    const TypeModule& sysUtils = sysUtilsModule();
    // Rows take three forms: otherType() for types that are not classes, classType() with a class
    // record, and classType() with a name and a parent. A parent from another module is passed as
    // a record, while a parent of this module may be given by name and then stands in an earlier
    // row; keep that order when adding classes. EFOpenError thus leads to EFileStreamError,
    // EStreamError and at last Exception from SysUtils. TResourceStream shows that a parent given
    // by name may itself have been entered by record, as TCustomMemoryStream is.
    static const TypeModule table(module::Classes, {
        otherType(u"TAlignment", TypeKind::Enumeration),
        otherType(u"TShiftState", TypeKind::Set),
        otherType(u"TNotifyEvent", TypeKind::Method),
        otherType(u"TOperation", TypeKind::Enumeration),
        otherType(u"TComponentState", TypeKind::Set),
        otherType(u"TDuplicates", TypeKind::Enumeration),
        otherType(u"TSeekOrigin", TypeKind::Enumeration),
        classType(u"EStreamError", sysUtils.classNamed(u"Exception")),
        classType(u"EFileStreamError", u"EStreamError"),
        classType(u"EFCreateError", u"EFileStreamError"),
        classType(u"EFOpenError", u"EFileStreamError"),
        classType(u"EFilerError", u"EStreamError"),
        classType(u"EReadError", u"EFilerError"),
        classType(u"EWriteError", u"EFilerError"),
        classType(u"EClassNotFound", u"EFilerError"),
        classType(u"EMethodNotFound", u"EFilerError"),
        classType(u"EInvalidImage", u"EFilerError"),
        classType(u"EResNotFound", sysUtils.classNamed(u"Exception")),
        classType(u"EListError", sysUtils.classNamed(u"Exception")),
        classType(u"EBitsError", sysUtils.classNamed(u"Exception")),
        classType(u"EStringListError", sysUtils.classNamed(u"Exception")),
        classType(u"EComponentError", sysUtils.classNamed(u"Exception")),
        classType(u"EParserError", sysUtils.classNamed(u"Exception")),
        classType(u"EOutOfResources", sysUtils.classNamed(u"EOutOfMemory")),
        classType(u"TList", TObject::classInfo()),
        classType(u"TListEnumerator", TObject::classInfo()),
        classType(u"TThreadList", TObject::classInfo()),
        classType(u"TInterfaceList", systemModule().classNamed(u"TInterfacedObject")),
        classType(u"TBits", TObject::classInfo()),
        classType(TPersistent::classInfo()),
        classType(TInterfacedPersistent::classInfo()),
        classType(TCollectionItem::classInfo()),
        classType(TCollection::classInfo()),
        classType(TOwnedCollection::classInfo()),
        classType(TStrings::classInfo()),
        classType(u"TStringsEnumerator", TObject::classInfo()),
        classType(TStringList::classInfo()),
        classType(TStream::classInfo()),
        classType(u"THandleStream", u"TStream"),
        classType(u"TFileStream", u"THandleStream"),
        classType(TCustomMemoryStream::classInfo()),
        classType(TMemoryStream::classInfo()),
        classType(TBytesStream::classInfo()),
        classType(TStringStream::classInfo()),
        classType(u"TResourceStream", u"TCustomMemoryStream"),
        classType(u"TFiler", TObject::classInfo()),
        classType(u"TReader", u"TFiler"),
        classType(u"TWriter", u"TFiler"),
        classType(u"TParser", TObject::classInfo()),
        classType(u"TThread", TObject::classInfo()),
        classType(u"TComponentEnumerator", TObject::classInfo()),
        classType(TComponent::classInfo()),
        classType(u"TBasicActionLink", TObject::classInfo()),
        classType(TBasicAction::classInfo()),
        classType(TDataModule::classInfo()),
    });
    return table;
}

} // namespace platform
