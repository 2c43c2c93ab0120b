// The tables of the core runtime modules: System.Variants, System and System.SysUtils
// with its exception tree.

#include "platform/catalogue/modules.h"

namespace platform {

const TypeModule& systemVariantsModule()
{
    // Needs no other module's table, only the record of TObject, so it can be asked for at any
    // point while other tables are being filled.
    static const TypeModule table(module::SystemVariants, {
        otherType(u"TVariantRelationship", TypeKind::Enumeration),
        classType(u"TCustomVariantType", TObject::classInfo()),
        classType(u"TInvokeableVariantType", u"TCustomVariantType"),
    });
    return table;
}

const TypeModule& systemModule()
{
    // TObject is entered by record and must come before the classes that give it as their parent
    // by name; tables of other modules pass TObject::classInfo() instead. The kind tells how a
    // type is represented, not what it is used for: Boolean is an Enumeration, and TDateTime is a
    // Float just like Double. TInterfacedObject is also looked up from the Classes table as the
    // parent of TInterfaceList, so its row name must stay as it is.
    static const TypeModule table(module::System, {
        otherType(u"Integer", TypeKind::Integer),
        otherType(u"Cardinal", TypeKind::Integer),
        otherType(u"Int64", TypeKind::Int64),
        otherType(u"Boolean", TypeKind::Enumeration),
        otherType(u"Char", TypeKind::Char),
        otherType(u"string", TypeKind::UString),
        otherType(u"Double", TypeKind::Float),
        otherType(u"TDateTime", TypeKind::Float),
        otherType(u"TGUID", TypeKind::Record),
        otherType(u"TMethod", TypeKind::Record),
        otherType(u"IInterface", TypeKind::Interface),
        classType(TObject::classInfo()),
        otherType(u"TClass", TypeKind::ClassRef),
        classType(u"TInterfacedObject", u"TObject"),
        classType(u"TAggregatedObject", u"TObject"),
        classType(u"TContainedObject", u"TAggregatedObject"),
        classType(u"TCustomAttribute", u"TObject"),
        otherType(u"TMonitor", TypeKind::Record),
    });
    return table;
}

// Many other modules take Exception from here as a parent. This table itself needs only the record
// of TObject, which keeps those dependencies running one way and lets any of them call this
// function during their own initialisation.
const TypeModule& sysUtilsModule()
{
    // Integer and floating-point faults form separate branches below EExternal: EDivByZero leads
    // to EIntError, EZeroDivide to EMathError, so a test for one branch does not match the other.
    // EInvalidOp belongs to EMathError, whereas the similarly named EInvalidOpException hangs
    // directly on Exception. EOutOfMemory leads through EHeapException to Exception and serves the
    // Classes table as parent of EOutOfResources. Among the encodings, TUTF8Encoding descends from
    // TUTF7Encoding and TMBCSEncoding, so code that tells them apart by ancestry has to test for
    // TUTF8Encoding first.
    static const TypeModule table(module::SysUtils, {
        otherType(u"TSysCharSet", TypeKind::Set),
        otherType(u"TReplaceFlags", TypeKind::Set),
        otherType(u"TFloatFormat", TypeKind::Enumeration),
        otherType(u"TSearchRec", TypeKind::Record),
        otherType(u"TFormatSettings", TypeKind::Record),
        otherType(u"TBytes", TypeKind::DynArray),
        classType(u"Exception", TObject::classInfo()),
        classType(u"EArgumentException", u"Exception"),
        classType(u"EArgumentOutOfRangeException", u"EArgumentException"),
        classType(u"EAbort", u"Exception"),
        classType(u"EHeapException", u"Exception"),
        classType(u"EOutOfMemory", u"EHeapException"),
        classType(u"EInvalidPointer", u"EHeapException"),
        classType(u"EInOutError", u"Exception"),
        classType(u"EExternal", u"Exception"),
        classType(u"EExternalException", u"EExternal"),
        classType(u"EIntError", u"EExternal"),
        classType(u"EDivByZero", u"EIntError"),
        classType(u"ERangeError", u"EIntError"),
        classType(u"EIntOverflow", u"EIntError"),
        classType(u"EMathError", u"EExternal"),
        classType(u"EInvalidOp", u"EMathError"),
        classType(u"EZeroDivide", u"EMathError"),
        classType(u"EOverflow", u"EMathError"),
        classType(u"EUnderflow", u"EMathError"),
        classType(u"EInvalidCast", u"Exception"),
        classType(u"EConvertError", u"Exception"),
        classType(u"EAccessViolation", u"EExternal"),
        classType(u"EPrivilege", u"EExternal"),
        classType(u"EControlC", u"EExternal"),
        classType(u"EVariantError", u"Exception"),
        classType(u"EPropReadOnly", u"Exception"),
        classType(u"EPropWriteOnly", u"Exception"),
        classType(u"EAssertionFailed", u"Exception"),
        classType(u"EAbstractError", u"Exception"),
        classType(u"EIntfCastError", u"Exception"),
        classType(u"EPackageError", u"Exception"),
        classType(u"EOSError", u"Exception"),
        classType(u"ESafecallException", u"Exception"),
        classType(u"EMonitor", u"Exception"),
        classType(u"EMonitorLockException", u"EMonitor"),
        classType(u"ENoMonitorSupportException", u"EMonitor"),
        classType(u"ENotImplemented", u"Exception"),
        classType(u"EInvalidOpException", u"Exception"),
        classType(u"ENotSupportedException", u"Exception"),
        classType(u"EPathTooLongException", u"Exception"),
        classType(u"EFileNotFoundException", u"Exception"),
        classType(u"EDirectoryNotFoundException", u"Exception"),
        classType(u"EEncodingError", u"Exception"),
        classType(u"TEncoding", TObject::classInfo()),
        classType(u"TMBCSEncoding", u"TEncoding"),
        classType(u"TUTF7Encoding", u"TMBCSEncoding"),
        classType(u"TUTF8Encoding", u"TUTF7Encoding"),
        classType(u"TUnicodeEncoding", u"TEncoding"),
        classType(u"TBigEndianUnicodeEncoding", u"TUnicodeEncoding"),
        classType(u"TStringBuilder", TObject::classInfo()),
        classType(u"TLanguages", TObject::classInfo()),
        classType(u"TMultiReadExclusiveWriteSynchronizer", TObject::classInfo()),
    });
    return table;
}

} // namespace platform
