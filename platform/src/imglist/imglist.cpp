#include "platform/imglist/imglist.h"

#include "platform/core/classinfo.h"
#include "platform/core/modules.h"

namespace platform {

PLATFORM_CLASS_RECORD(TCustomImageList, module::ImgList, {}, cfGroupWithControls)
// The two concrete image lists are declared by Controls.
PLATFORM_CLASS_RECORD(TDragImageList, module::Controls)
PLATFORM_CLASS_RECORD(TImageList, module::Controls)

const TypeModule& imgListModule()
{
    static const TypeModule table(module::ImgList, {
        otherType(u"TDrawingStyle", TypeKind::Enumeration),
        otherType(u"TImageType", TypeKind::Enumeration),
        classType(u"TChangeLink", TObject::classInfo()),
        classType(TCustomImageList::classInfo()),
    });
    return table;
}

} // namespace platform
