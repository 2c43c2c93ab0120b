#pragma once
// Controls: the components that are shown in a window. A control's parent is the
// windowed control inside which it is shown; parent and owner are independent. A
// windowed control keeps its controls in stacking order and destroys them with itself.

#include "platform/controls/types.h"
#include "platform/core/component.h"
#include "platform/graphics/graphics.h"

#include <vector>

namespace platform {

class TWinControl;

/// The size limits of a control; 0 sets no limit.
class TSizeConstraints : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
    int MaxHeight() const { return static_cast<int>(ordValue("MaxHeight")); }
    int MaxWidth() const { return static_cast<int>(ordValue("MaxWidth")); }
    int MinHeight() const { return static_cast<int>(ordValue("MinHeight")); }
    int MinWidth() const { return static_cast<int>(ordValue("MinWidth")); }
};

/// The space kept around a control that aligns with margins (3 pixels on each side).
class TMargins : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
    int Left() const { return static_cast<int>(ordValue("Left")); }
    int Top() const { return static_cast<int>(ordValue("Top")); }
    int Right() const { return static_cast<int>(ordValue("Right")); }
    int Bottom() const { return static_cast<int>(ordValue("Bottom")); }
};

/// The space kept inside a windowed control around its controls (none at first).
class TPadding : public TMargins {
    PLATFORM_CLASS(TMargins)
};

/// The gestures and pen options of a control.
class TCustomTouchManager : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
};

class TTouchManager : public TCustomTouchManager {
    PLATFORM_CLASS(TCustomTouchManager)
public:
    /// Forgets a component that goes away (the gesture manager it names).
    void forget(const TComponent* component) { clearObjectValues(component); }
};

namespace types {
inline constexpr TTypeInfo SizeConstraints =
    classTypeInfo("TSizeConstraints", &TSizeConstraints::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo Margins = classTypeInfo("TMargins", &TMargins::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo Padding = classTypeInfo("TPadding", &TPadding::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo TouchManager = classTypeInfo("TTouchManager", &TTouchManager::classInfo, ClassRole::SubObject);
} // namespace types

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
    void SetClientWidth(int value) { SetBounds(m_left, m_top, value, m_height); }
    void SetClientHeight(int value) { SetBounds(m_left, m_top, m_width, value); }

    /// The text of the control (its caption); what the click message shows.
    String Caption() const { return strValue("Caption"); }
    void SetCaption(const String& value) { setValue("Caption", value); }
    bool Visible() const { return ordValue("Visible") != 0; }
    bool Enabled() const { return ordValue("Enabled") != 0; }
    TAlign Align() const { return static_cast<TAlign>(ordValue("Align")); }
    /// The anchor bits (1 << akLeft, ...).
    std::uint32_t Anchors() const { return static_cast<std::uint32_t>(ordValue("Anchors")); }
    std::int32_t Color() const { return static_cast<std::int32_t>(ordValue("Color")); }
    bool ParentColor() const { return ordValue("ParentColor") != 0; }
    bool ParentFont() const { return ordValue("ParentFont") != 0; }
    bool AutoSize() const { return ordValue("AutoSize") != 0; }
    int Cursor() const { return static_cast<int>(ordValue("Cursor")); }
    String Hint() const { return strValue("Hint"); }
    bool ShowHint() const { return ordValue("ShowHint") != 0; }
    bool ParentShowHint() const { return ordValue("ParentShowHint") != 0; }
    bool AlignWithMargins() const { return ordValue("AlignWithMargins") != 0; }

    // Sub-objects, made on first use (a class publishes those that its table lists).
    TFont* Font() const { return m_font.get(*this, "Font"); }
    TSizeConstraints* Constraints() const { return m_constraints.get(*this, "Constraints"); }
    TMargins* Margins() const { return m_margins.get(*this, "Margins"); }
    TTouchManager* Touch() const { return m_touch.get(*this, "Touch"); }

    /// `ExplicitLeft`, `ExplicitTop`, `ExplicitWidth`, `ExplicitHeight` (the bounds
    /// before alignment changed them) and `IsControl`, kept by name.
    bool ReadOwnValue(std::string_view name, formfile::TReader& reader) override;

    /// The click event.
    TMethod OnClick() const { return methodValue("OnClick"); }
    void SetOnClick(TMethod value) { setValue("OnClick", value); }
    /// Fires the click event, as a click of the control does.
    virtual void Click();

protected:
    void BeforeDestruction() override;
    /// Also clears what the touch manager names when that component goes.
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TWinControl* m_parent = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    SubObject<TFont> m_font;
    SubObject<TSizeConstraints> m_constraints;
    SubObject<TMargins> m_margins;
    SubObject<TTouchManager> m_touch;
};

/// A width and a height.
struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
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

    TPadding* Padding() const { return m_padding.get(*this, "Padding"); }
    /// The client size at design time, from which anchored controls keep their
    /// distances (the file's `DesignSize`).
    TSize DesignSize() const noexcept { return m_designSize; }
    /// `DesignSize`: a list of two integers, the width and the height.
    bool ReadOwnValue(std::string_view name, formfile::TReader& reader) override;

protected:
    /// Destroys the controls shown inside, the top one first, then goes on as a control.
    void BeforeDestruction() override;

private:
    friend class TControl;
    std::vector<TControl*> m_controls;
    SubObject<TPadding> m_padding;
    TSize m_designSize;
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
