/*
 * Gives the control classes their class records and lists the types of the Controls module in a
 * table filled on first use. Classes with a record are entered through classInfo(), the others by
 * name, with parents taken partly from the tables of SysUtils, Graphics, Classes and ActnList.
 */
#include "platform/controls.h"

#include "platform/classinfo.h"
#include "platform/imglist.h"
#include "platform/modules.h"

namespace platform {

// The second argument is the parent, so THintWindow leads to TCustomControl, TWinControl, TControl
// and TComponent. TCustomGestureManager and TCustomHint descend straight from TComponent and are
// therefore components but not controls.
PLATFORM_CLASS_RECORD(TControl, TComponent, module::Controls)
PLATFORM_CLASS_RECORD(TWinControl, TControl, module::Controls)
PLATFORM_CLASS_RECORD(TGraphicControl, TControl, module::Controls)
PLATFORM_CLASS_RECORD(TCustomControl, TWinControl, module::Controls)
PLATFORM_CLASS_RECORD(THintWindow, TCustomControl, module::Controls)
PLATFORM_CLASS_RECORD(TCustomPanningWindow, TCustomControl, module::Controls)
PLATFORM_CLASS_RECORD(TCustomHintWindow, TCustomControl, module::Controls)
PLATFORM_CLASS_RECORD(TCustomGestureManager, TComponent, module::Controls)
PLATFORM_CLASS_RECORD(TCustomHint, TComponent, module::Controls)

const TypeModule& controlsModule()
{
    // Filling this table may fill four others first, and none of them may need Controls in return.
    // TControlActionLink crosses three modules: its parent TActionLink comes from ActnList, whose
    // own parent TBasicActionLink comes from Classes. Parents given by name, such as
    // TBaseDragControlObject for TDragDockObject, stand in earlier rows.
    static const TypeModule table(module::Controls, {
        otherType(u"TAlign", TypeKind::Enumeration),
        otherType(u"TAnchors", TypeKind::Set),
        otherType(u"TCursor", TypeKind::Integer),
        otherType(u"TMouseButton", TypeKind::Enumeration),
        otherType(u"TMouseEvent", TypeKind::Method),
        classType(u"EInvalidOperation", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TControlCanvas", graphicsModule().classNamed(u"TCanvas")),
        classType(u"TSizeConstraints", TPersistent::classInfo()),
        classType(u"TMargins", TPersistent::classInfo()),
        classType(u"TPadding", u"TMargins"),
        classType(u"TDragObject", TObject::classInfo()),
        classType(u"TBaseDragControlObject", u"TDragObject"),
        classType(u"TDragControlObject", u"TBaseDragControlObject"),
        classType(u"TDragDockObject", u"TBaseDragControlObject"),
        classType(u"TCustomGestureCollectionItem", classesModule().classNamed(u"TCollectionItem")),
        classType(TCustomGestureManager::classInfo()),
        classType(u"TCustomTouchManager", TPersistent::classInfo()),
        classType(u"TTouchManager", u"TCustomTouchManager"),
        classType(u"TControlActionLink", actnListModule().classNamed(u"TActionLink")),
        classType(TControl::classInfo()),
        classType(TWinControl::classInfo()),
        classType(TGraphicControl::classInfo()),
        classType(TCustomControl::classInfo()),
        classType(THintWindow::classInfo()),
        classType(TDragImageList::classInfo()),
        classType(TImageList::classInfo()),
        classType(TCustomPanningWindow::classInfo()),
        classType(TCustomHintWindow::classInfo()),
        classType(TCustomHint::classInfo()),
    });
    return table;
}

} // namespace platform
