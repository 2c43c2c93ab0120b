/*
 * Defines the class records of the image lists, each with its base class, and the type table of
 * the ImgList module.
 */
#include "platform/imglist.h"

#include "platform/classinfo.h"
#include "platform/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TCustomImageList, TComponent, module::ImgList)
// The two concrete image lists are declared by Controls.
PLATFORM_CLASS_RECORD(TDragImageList, TCustomImageList, module::Controls)
PLATFORM_CLASS_RECORD(TImageList, TDragImageList, module::Controls)

const TypeModule& imgListModule()
{
    // Filled once, on the first call. Holds just the custom list, as the other two records carry
    // the Controls module.
    static const TypeModule table(module::ImgList, {
        otherType(u"TDrawingStyle", TypeKind::Enumeration),
        otherType(u"TImageType", TypeKind::Enumeration),
        classType(u"TChangeLink", TObject::classInfo()),
        classType(TCustomImageList::classInfo()),
    });
    return table;
}

} // namespace platform
