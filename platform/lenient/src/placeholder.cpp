#include "lenient/placeholder.h"

#include "platform/controls/rows.h"
#include "platform/core/classinfo.h"
#include "platform/catalogue/modules.h"

namespace lenient {

using namespace platform;

namespace {

inline constexpr TPropInfo PlaceholderProperties[] = {
    props::Align,
    props::Anchors,
    props::Caption,
    props::Color,
    props::Enabled,
    props::Font,
    props::ParentColorTrue,
    props::ParentFont,
    props::Visible,
};

/// Whether the control shows anything: a control of a class carried or of the palette
/// does, and a placeholder that has a size or holds one that shows anything. A
/// placeholder without a size holding only placeholders without one (an action list's
/// actions, a dataset's fields) stands for components that show nothing.
bool showsAnything(const TControl& control)
{
    const auto* placeholder = dynamicAs<TPlaceholder>(&control);
    if (!placeholder) return true;
    if (control.Width() != 0 || control.Height() != 0) return true;
    for (int i = 0; i < placeholder->ControlCount(); ++i)
        if (showsAnything(*placeholder->Controls(i))) return true;
    return false;
}

} // namespace

PLATFORM_CLASS_RECORD(TPlaceholder, module::Controls, PlaceholderProperties)

TPlaceholder::TPlaceholder(TComponent* AOwner, String StandsFor) : TWinControl(AOwner), m_standsFor(std::move(StandsFor))
{
}

void TPlaceholder::Loaded()
{
    inherited::Loaded();
    // A control's record that stores one side and not the other gets the usual size of
    // a control for the other. A record placed nowhere with one side is of a part of its
    // container (a grid's column with its width) and stays as it is.
    if (Left() != 0 || Top() != 0) {
        if (Width() == 0 && Height() != 0) SetBounds(Left(), Top(), DefaultWidth, Height());
        if (Height() == 0 && Width() != 0) SetBounds(Left(), Top(), Width(), DefaultHeight);
    }
    if (Width() != 0 || Height() != 0) return;
    const bool firstPage = [this] {
        if (!Parent()) return true;
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (const auto* sibling = dynamicAs<TPlaceholder>(Parent()->Controls(i)); sibling && sibling->m_fillsParent)
                return false;
        return true;
    }();
    if (showsAnything(*this) && firstPage) {
        m_fillsParent = true;
        setValue(props::Align, alClient);
        return;
    }
    setValue(props::Visible, false);
}

} // namespace lenient
