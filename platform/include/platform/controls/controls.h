#pragma once
// Controls: the components that are shown in a window. A control's parent is the
// windowed control inside which it is shown; parent and owner are independent. A
// windowed control keeps its controls in stacking order and destroys them with itself.

#include "platform/core/component.h"

#include <vector>

namespace platform {

class TWinControl;

/// Base of every control.
class TControl : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    explicit TControl(TComponent* AOwner);

    TWinControl* Parent() const noexcept { return m_parent; }
    /// Leaves the old parent's controls and joins the end of the new one's; null shows
    /// the control nowhere.
    virtual void SetParent(TWinControl* AParent);

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    /// A windowed control becomes the parent; anything else leaves the control without one.
    void SetParentComponent(TComponent* Value) override;

    int Left() const noexcept { return m_left; }
    int Top() const noexcept { return m_top; }
    int Width() const noexcept { return m_width; }
    int Height() const noexcept { return m_height; }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    /// The size of the area inside the control's borders; the window frame of a form
    /// belongs to the window system, so it is the control's size.
    int ClientWidth() const noexcept { return m_width; }
    int ClientHeight() const noexcept { return m_height; }

    /// The text of the control (its caption); what the click message shows.
    String Caption() const { return strValue("Caption"); }
    void SetCaption(const String& value) { setValue("Caption", value); }
    bool Visible() const { return ordValue("Visible") != 0; }
    bool Enabled() const { return ordValue("Enabled") != 0; }

    /// The click event.
    TMethod OnClick() const { return methodValue("OnClick"); }
    void SetOnClick(TMethod value) { setValue("OnClick", value); }
    /// Fires the click event, as a click of the control does.
    virtual void Click();

protected:
    void BeforeDestruction() override;

private:
    TWinControl* m_parent = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
};

/// A control with a window of its own, which can hold other controls.
class TWinControl : public TControl {
    PLATFORM_CLASS(TControl)
public:
    using TControl::TControl;

    int ControlCount() const noexcept { return static_cast<int>(m_controls.size()); }
    /// The control at Index in stacking order (0 is the bottom one).
    TControl* Controls(int Index) const { return m_controls.at(static_cast<std::size_t>(Index)); }
    /// Moves Child among the controls, the index clamped to the list.
    void SetChildOrder(TComponent* Child, int Order) override;

protected:
    /// Destroys the controls shown inside, the top one first, then goes on as a control.
    void BeforeDestruction() override;

private:
    friend class TControl;
    std::vector<TControl*> m_controls;
};

/// A control drawn inside its parent's window.
PLATFORM_COMPONENT_SHELL(TGraphicControl, TControl)
PLATFORM_COMPONENT_SHELL(TCustomControl, TWinControl)
PLATFORM_COMPONENT_SHELL(THintWindow, TCustomControl)
PLATFORM_COMPONENT_SHELL(TCustomPanningWindow, TCustomControl)
PLATFORM_COMPONENT_SHELL(TCustomHintWindow, TCustomControl)
PLATFORM_COMPONENT_SHELL(TCustomGestureManager, TComponent)
PLATFORM_COMPONENT_SHELL(TCustomHint, TComponent)

} // namespace platform
