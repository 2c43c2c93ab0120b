// The tables of the component library's modules whose classes are known here only by
// their type information: Themes, Graphics, ComCtrls and Printers.

#include "platform/core/modules.h"

namespace platform {

// Builds the table on the first call and returns the same one afterwards. A function-local static
// is initialised once even when threads race, and a table fetched through a call such as
// sysUtilsModule is ready when a row here needs it, whatever order the program's globals are
// initialised in.
const TypeModule& themesModule()
{
    // A parent from another module is given as its class record, one from this table by name:
    // TStyleHook stands ahead of the row that names it. Rows that are not classes carry just a
    // name and a kind.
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

const TypeModule& graphicsModule()
{
    // Fetched on every call, though it is used just while the table is first built.
    const TypeModule& classes = classesModule();
    // Parents chain inside the table: TBitmap names TGraphic, whose own parent is
    // TInterfacedPersistent from the Classes module.
    static const TypeModule table(module::Graphics, {
        otherType(u"TColor", TypeKind::Integer),
        otherType(u"TFontCharset", TypeKind::Integer),
        otherType(u"TFontStyle", TypeKind::Enumeration),
        otherType(u"TFontStyles", TypeKind::Set),
        otherType(u"TPenStyle", TypeKind::Enumeration),
        otherType(u"TBrushStyle", TypeKind::Enumeration),
        classType(u"EInvalidGraphic", sysUtilsModule().classNamed(u"Exception")),
        classType(u"EInvalidGraphicOperation", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TGraphicsObject", classes.classNamed(u"TPersistent")),
        classType(u"TFont", u"TGraphicsObject"),
        classType(u"TPen", u"TGraphicsObject"),
        classType(u"TBrush", u"TGraphicsObject"),
        classType(u"TCustomCanvas", classes.classNamed(u"TPersistent")),
        classType(u"TCanvas", u"TCustomCanvas"),
        classType(u"TGraphic", classes.classNamed(u"TInterfacedPersistent")),
        classType(u"TPicture", classes.classNamed(u"TInterfacedPersistent")),
        classType(u"TMetafile", u"TGraphic"),
        classType(u"TBitmap", u"TGraphic"),
        classType(u"TIcon", u"TGraphic"),
        classType(u"TWICImage", u"TGraphic"),
        classType(u"TSharedImage", TObject::classInfo()),
        classType(u"TBitmapImage", u"TSharedImage"),
        classType(u"TIconImage", u"TSharedImage"),
    });
    return table;
}

// Each parent here is a record from outside the table, so no row depends on another.
const TypeModule& comCtrlsModule()
{
    static const TypeModule table(module::ComCtrls, {
        otherType(u"TTabPosition", TypeKind::Enumeration),
        classType(u"EDateTimeError", sysUtilsModule().classNamed(u"Exception")),
        classType(u"ETreeViewError", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TConversion", TObject::classInfo()),
    });
    return table;
}

// The reference returned is to the static itself, so it stays valid until static objects are
// destroyed at the program's end.
const TypeModule& printersModule()
{
    static const TypeModule table(module::Printers, {
        otherType(u"TPrinterState", TypeKind::Enumeration),
        otherType(u"TPrinterOrientation", TypeKind::Enumeration),
        classType(u"EPrinter", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TPrinter", TObject::classInfo()),
    });
    return table;
}

} // namespace platform
