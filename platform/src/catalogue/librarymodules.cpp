// The tables of the component library's modules whose classes are known here only by
// their type information: Themes, ComCtrls and Printers.

#include "platform/catalogue/modules.h"

namespace platform {

const TypeModule& themesModule()
{
    // The SysUtils table is asked for Exception while this one is being filled, so SysUtils must
    // not refer back to Themes. TMouseTrackControlStyleHook gives its parent by name and therefore
    // stays below TStyleHook.
    static const TypeModule table(module::Themes, {
        otherType(u"TThemedElement", TypeKind::Enumeration),
        otherType(u"TThemedButton", TypeKind::Enumeration),
        otherType(u"TStyleColor", TypeKind::Enumeration),
        classType(u"ECustomStyleException", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TCustomStyleServices", TObject::classInfo()),
        classType(u"TStyleManager", TObject::classInfo()),
        classType(u"TStyleHook", TObject::classInfo()),
        classType(u"TMouseTrackControlStyleHook", u"TStyleHook"),
        otherType(u"TStyleHookClass", TypeKind::ClassRef),
    });
    return table;
}

const TypeModule& comCtrlsModule()
{
    // Both exceptions hang directly on Exception from SysUtils, so neither is caught by a test for
    // the other.
    static const TypeModule table(module::ComCtrls, {
        otherType(u"TTabPosition", TypeKind::Enumeration),
        classType(u"EDateTimeError", sysUtilsModule().classNamed(u"Exception")),
        classType(u"ETreeViewError", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TConversion", TObject::classInfo()),
    });
    return table;
}

const TypeModule& printersModule()
{
    // No row names another row as its parent: EPrinter gets its parent from SysUtils and TPrinter
    // from the record of TObject.
    static const TypeModule table(module::Printers, {
        otherType(u"TPrinterState", TypeKind::Enumeration),
        otherType(u"TPrinterOrientation", TypeKind::Enumeration),
        classType(u"EPrinter", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TPrinter", TObject::classInfo()),
    });
    return table;
}

} // namespace platform
