// The tables of the other runtime modules: synchronisation objects, help interfaces,
// containers, generic collections, the registry, COM objects and the type information.

#include "platform/catalogue/modules.h"

namespace platform {

const TypeModule& syncObjsModule()
{
    // Events, mutexes and semaphores share the ancestor THandleObject: TSimpleEvent leads to
    // TEvent, THandleObject, TSynchroObject and then TObject. TCriticalSection and
    // TLightweightEvent hang directly on TSynchroObject, so an ancestry test for THandleObject
    // fails for them.
    static const TypeModule table(module::SyncObjs, {
        otherType(u"TWaitResult", TypeKind::Enumeration),
        classType(u"ESyncObjectException", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TSynchroObject", TObject::classInfo()),
        classType(u"THandleObject", u"TSynchroObject"),
        classType(u"TEvent", u"THandleObject"),
        classType(u"TSimpleEvent", u"TEvent"),
        classType(u"TCriticalSection", u"TSynchroObject"),
        classType(u"TMutex", u"THandleObject"),
        classType(u"TSemaphore", u"THandleObject"),
        classType(u"TLightweightEvent", u"TSynchroObject"),
        otherType(u"TSpinLock", TypeKind::Record),
    });
    return table;
}

const TypeModule& helpIntfsModule()
{
    // The three interfaces are entered by name and kind alone, with no parent; only the exception
    // row needs another module's table.
    static const TypeModule table(module::HelpIntfs, {
        classType(u"EHelpSystemException", sysUtilsModule().classNamed(u"Exception")),
        otherType(u"IHelpViewer", TypeKind::Interface),
        otherType(u"IHelpManager", TypeKind::Interface),
        otherType(u"IHelpSystem", TypeKind::Interface),
    });
    return table;
}

const TypeModule& contnrsModule()
{
    // Both TObjectList and TClassList need TList from Classes. Asking for it also brings the
    // SysUtils and System tables into being, since classesModule() uses them.
    const TypeModule& classes = classesModule();
    // TObjectStack and TObjectQueue descend from TOrderedList, not from TObjectList: TObjectQueue
    // leads to TQueue, TOrderedList and TObject.
    static const TypeModule table(module::Contnrs, {
        classType(u"TObjectList", classes.classNamed(u"TList")),
        classType(u"TComponentList", u"TObjectList"),
        classType(u"TClassList", classes.classNamed(u"TList")),
        classType(u"TOrderedList", TObject::classInfo()),
        classType(u"TStack", u"TOrderedList"),
        classType(u"TObjectStack", u"TStack"),
        classType(u"TQueue", u"TOrderedList"),
        classType(u"TObjectQueue", u"TQueue"),
        classType(u"TCustomBucketList", TObject::classInfo()),
        classType(u"TBucketList", u"TCustomBucketList"),
        classType(u"TObjectBucketList", u"TBucketList"),
    });
    return table;
}

const TypeModule& genericsCollectionsModule()
{
    // Each instantiation of a generic class is a row of its own, with module names inside the type
    // arguments but none before the class itself. A parent given by name is spelled exactly like
    // its own row, including the comma without a space. TObjectDictionary leads to TDictionary and
    // then to the TEnumerable of pairs, which is a different class from the TEnumerable of
    // components above TList.
    static const TypeModule table(module::GenericsCollections, {
        otherType(u"TCollectionNotification", TypeKind::Enumeration),
        classType(u"TEnumerable<System.Classes.TComponent>", TObject::classInfo()),
        classType(u"TList<System.Classes.TComponent>", u"TEnumerable<System.Classes.TComponent>"),
        classType(u"TEnumerator<System.Classes.TComponent>", TObject::classInfo()),
        otherType(u"TPair<System.string,System.TObject>", TypeKind::Record),
        classType(u"TEnumerable<System.Generics.Collections.TPair<System.string,System.TObject>>",
                  TObject::classInfo()),
        classType(u"TDictionary<System.string,System.TObject>",
                  u"TEnumerable<System.Generics.Collections.TPair<System.string,System.TObject>>"),
        classType(u"TObjectDictionary<System.string,System.TObject>", u"TDictionary<System.string,System.TObject>"),
    });
    return table;
}

const TypeModule& winRegistryModule()
{
    // TRegIniFile counts as a TRegistry, so its row follows that one.
    static const TypeModule table(module::WinRegistry, {
        otherType(u"TRegDataType", TypeKind::Enumeration),
        otherType(u"TRegKeyInfo", TypeKind::Record),
        classType(u"ERegistryException", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TRegistry", TObject::classInfo()),
        classType(u"TRegIniFile", u"TRegistry"),
    });
    return table;
}

const TypeModule& winComObjModule()
{
    // EOleException and EOleRegistrationError are siblings below EOleSysError, and a test for
    // EOleError covers all three. TComServerObject and TComObject are unrelated apart from
    // TObject.
    static const TypeModule table(module::WinComObj, {
        classType(u"EOleError", sysUtilsModule().classNamed(u"Exception")),
        classType(u"EOleSysError", u"EOleError"),
        classType(u"EOleException", u"EOleSysError"),
        classType(u"EOleRegistrationError", u"EOleSysError"),
        classType(u"TComServerObject", TObject::classInfo()),
        classType(u"TComObject", TObject::classInfo()),
        classType(u"TTypedComObject", u"TComObject"),
        classType(u"TComObjectFactory", TObject::classInfo()),
        classType(u"TComClassManager", TObject::classInfo()),
    });
    return table;
}

const TypeModule& rttiModule()
{
    // Three exception rows share this parent, so it is looked up once for them. The lookup is
    // repeated on later calls, when the table no longer reads it.
    const ClassInfo& exception = sysUtilsModule().classNamed(u"Exception");
    // The tree splits below TRttiNamedObject into types, members, parameters and packages.
    // TRttiInstanceType leads to TRttiStructuredType, TRttiType, TRttiNamedObject and TRttiObject,
    // while TRttiInstanceProperty gets to TRttiNamedObject through TRttiProperty and TRttiMember.
    // TRttiParameter is no TRttiMember, and TRttiEnumerationType is ordinal whereas TRttiSetType
    // is not.
    static const TypeModule table(module::Rtti, {
        otherType(u"TMemberVisibility", TypeKind::Enumeration),
        otherType(u"TValue", TypeKind::Record),
        otherType(u"TRttiContext", TypeKind::Record),
        classType(u"EInsufficientRtti", exception),
        classType(u"EInvocationError", exception),
        classType(u"ENonPublicType", exception),
        classType(u"TRttiObject", TObject::classInfo()),
        classType(u"TRttiNamedObject", u"TRttiObject"),
        classType(u"TRttiType", u"TRttiNamedObject"),
        classType(u"TRttiStructuredType", u"TRttiType"),
        classType(u"TRttiRecordType", u"TRttiStructuredType"),
        classType(u"TRttiInstanceType", u"TRttiStructuredType"),
        classType(u"TRttiInterfaceType", u"TRttiStructuredType"),
        classType(u"TRttiOrdinalType", u"TRttiType"),
        classType(u"TRttiEnumerationType", u"TRttiOrdinalType"),
        classType(u"TRttiSetType", u"TRttiType"),
        classType(u"TRttiStringType", u"TRttiType"),
        classType(u"TRttiFloatType", u"TRttiType"),
        classType(u"TRttiMethodType", u"TRttiType"),
        classType(u"TRttiClassRefType", u"TRttiType"),
        classType(u"TRttiPointerType", u"TRttiType"),
        classType(u"TRttiArrayType", u"TRttiType"),
        classType(u"TRttiDynamicArrayType", u"TRttiType"),
        classType(u"TRttiMember", u"TRttiNamedObject"),
        classType(u"TRttiField", u"TRttiMember"),
        classType(u"TRttiProperty", u"TRttiMember"),
        classType(u"TRttiInstanceProperty", u"TRttiProperty"),
        classType(u"TRttiMethod", u"TRttiMember"),
        classType(u"TRttiParameter", u"TRttiNamedObject"),
        classType(u"TRttiPackage", u"TRttiNamedObject"),
    });
    return table;
}

} // namespace platform
