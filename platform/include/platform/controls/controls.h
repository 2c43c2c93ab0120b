#pragma once
// Controls: the components that are shown in a window. A control's parent is the
// windowed control inside which it is shown; parent and owner are independent. A
// windowed control keeps its controls in stacking order and destroys them with itself.

#include "platform/controls/layout.h"
#include "platform/controls/types.h"
#include "platform/core/component.h"
#include "platform/graphics/graphics.h"

#include <vector>

namespace platform {

class TWinControl;

namespace props::constraints {
inline constexpr Key<int> MaxHeight{ordProp("MaxHeight", types::ConstraintSize, 0), &MaxHeight};
inline constexpr Key<int> MaxWidth{ordProp("MaxWidth", types::ConstraintSize, 0), &MaxWidth};
inline constexpr Key<int> MinHeight{ordProp("MinHeight", types::ConstraintSize, 0), &MinHeight};
inline constexpr Key<int> MinWidth{ordProp("MinWidth", types::ConstraintSize, 0), &MinWidth};
} // namespace props::constraints

/// The size limits of a control; 0 sets no limit.
class TSizeConstraints : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
    int MaxHeight() const { return value(props::constraints::MaxHeight); }
    int MaxWidth() const { return value(props::constraints::MaxWidth); }
    int MinHeight() const { return value(props::constraints::MinHeight); }
    int MinWidth() const { return value(props::constraints::MinWidth); }
};

namespace props::margins {
inline constexpr Key<int> Left{ordProp("Left", types::MarginSize, 3), &Left};
inline constexpr Key<int> Top{ordProp("Top", types::MarginSize, 3), &Top};
inline constexpr Key<int> Right{ordProp("Right", types::MarginSize, 3), &Right};
inline constexpr Key<int> Bottom{ordProp("Bottom", types::MarginSize, 3), &Bottom};
} // namespace props::margins

/// The space kept around a control that aligns with margins (3 pixels on each side).
class TMargins : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
    int Left() const { return value(props::margins::Left); }
    int Top() const { return value(props::margins::Top); }
    int Right() const { return value(props::margins::Right); }
    int Bottom() const { return value(props::margins::Bottom); }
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

/// What shows a control, as far as the layout asks it.
class TControlPeer : public ComponentPeer {
public:
    /// The size of the area inside the control in which its controls are placed.
    virtual TSize clientArea() const = 0;
};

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

    // The values of the properties that descendants publish (see their keys).
    /// The text of the control (its caption); what the click message shows.
    String Caption() const;
    void SetCaption(const String& value);
    bool Visible() const;
    bool Enabled() const;
    TAlign Align() const;
    /// The anchor bits (1 << akLeft, ...).
    std::uint32_t Anchors() const;
    std::int32_t Color() const;
    bool ParentColor() const;
    bool ParentFont() const;
    bool AutoSize() const;
    int Cursor() const;
    String Hint() const;
    bool ShowHint() const;
    bool ParentShowHint() const;
    bool AlignWithMargins() const;

    // Sub-objects, made on first use (a class publishes those that its table lists).
    TFont* Font() const;
    /// The font's values without making the font: until it is made, its parent's for a
    /// control that takes its parent's font, else a new font's.
    const TFont& fontValues() const;
    TSizeConstraints* Constraints() const;
    TMargins* Margins() const;
    TTouchManager* Touch() const;

    /// Whether the control takes the value of `key` (Font, Color, ShowHint, BiDiMode,
    /// Ctl3D or DoubleBuffered) from its parent: its class publishes the value and the
    /// flag that says so (ParentFont, ParentColor, ...), the flag is set, and it has a
    /// parent whose class publishes the value too. Such a value is the parent's: the
    /// control takes it when it gets the parent, when the parent's changes and when the
    /// flag is set; a value set on the control itself clears the flag.
    bool followsParent(const TPropInfo& key) const;

    /// Converts the control's sizes from a resolution of D pixels per inch to one of M,
    /// as a form designed at another resolution is scaled while it loads: its bounds (by
    /// their edges, so that neighbours stay neighbours), its constraints, and its font
    /// when it has one of its own given in pixels (a font in points keeps its size).
    virtual void ChangeScale(int M, int D);

    // The layout. Anchors keep a control's distances from where it was when they were
    // last taken: where it was placed other than by alignment or anchors.
    /// Where the control was when its anchor distances were last taken.
    const TAnchorOrigin& AnchorOrigin() const noexcept { return m_anchorOrigin; }
    /// Takes the distances from here, in the parent's client area as it is now; the
    /// first time in the parent's design size, when it has one.
    void TakeAnchorOrigin();
    /// Whether the control is being placed by its parent's layout.
    bool BeingAligned() const noexcept { return m_aligned; }
    /// What follows a change of the bounds: unless the parent's layout made it, the
    /// anchors are taken from the new place and an aligned control's parent lays out its
    /// controls again; a windowed control lays out its own controls.
    void BoundsChanged();
    /// Places the control as a designer does, and lays out what depends on its place
    /// and size: the controls aligned beside it, and those inside it.
    void PlaceAndAlign(int ALeft, int ATop, int AWidth, int AHeight);

    /// The click event.
    TMethod OnClick() const;
    void SetOnClick(TMethod value);
    /// Fires the click event, as a click of the control does.
    virtual void Click();

protected:
    void BeforeDestruction() override;
    /// Also clears what the touch manager names when that component goes.
    void Notification(TComponent* AComponent, TOperation Operation) override;
    /// Also keeps the values taken from the parent (see followsParent): an own value
    /// clears its flag, a set flag takes the parent's value, and a changed value goes
    /// on to the controls inside that take it.
    void PropertyChanged(const TPropInfo& key) override;

private:
    /// The rows by which the class takes part in the values taken from parents, which
    /// its class record makes once.
    const ParentRows& parentRows() const
    {
        if (!m_parentRows) m_parentRows = &ClassType().parentRows();
        return *m_parentRows;
    }
    friend class TWinControl;
    /// Makes the font: a control that takes its parent's font reads the parent's until
    /// it makes its own, which starts as a copy.
    TFont* makeFont() const;
    /// A control that stops reading its parent's font keeps it.
    void keepParentFont();
    bool flagSet(const TPropInfo& flag) const;
    bool follows(std::size_t value) const;
    void takeFromParent(std::size_t value);
    void handOn(std::size_t value);

    TWinControl* m_parent = nullptr;
    mutable const ParentRows* m_parentRows = nullptr;
    bool m_taking = false; ///< taking a value from the parent: its flag stays
    bool m_goingAway = false; ///< being destroyed: it keeps nothing of its parent's
    bool m_windowed = false;  ///< a TWinControl, which may hold controls
    bool m_aligned = false;   ///< being placed by the parent's layout
    TAnchorOrigin m_anchorOrigin;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    SubObject<TFont> m_font;
    SubObject<TSizeConstraints> m_constraints;
    SubObject<TMargins> m_margins;
    SubObject<TTouchManager> m_touch;
};

/// A control with a window of its own, which can hold other controls.
class TWinControl : public TControl {
    PLATFORM_CLASS(TControl)
public:
    explicit TWinControl(TComponent* AOwner) : TControl(AOwner) { m_windowed = true; }

    int ControlCount() const noexcept { return static_cast<int>(m_controls.size()); }
    /// The control at Index in stacking order (0 is the bottom one).
    TControl* Controls(int Index) const { return m_controls.at(static_cast<std::size_t>(Index)); }
    /// Moves Child among the controls, the index clamped to the list.
    void SetChildOrder(TComponent* Child, int Order) override;

    TPadding* Padding() const;
    /// The client size at design time, from which anchored controls keep their
    /// distances (the file's `DesignSize`).
    TSize DesignSize() const noexcept { return m_designSize; }
    /// Also its design size and every control inside.
    void ChangeScale(int M, int D) override;

    /// The size of the area in which the controls are placed: as the control's peer
    /// shows it, else the client size.
    TSize ClientArea() const;
    /// Places the controls inside as their alignment and anchors say, in the client
    /// area as it is now (see alignedBounds).
    void AlignControls();

protected:
    /// Destroys the controls shown inside, the top one first, then goes on as a control.
    void BeforeDestruction() override;

private:
    friend class TControl;
    /// `DesignSize`, streamed by its own code: rows of its class record.
    struct OwnValues;
    std::vector<TControl*> m_controls;
    SubObject<TPadding> m_padding;
    TSize m_designSize;
    bool m_aligning = false; ///< placing the controls inside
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

// The keys of the properties above, and the values they give.
#include "platform/controls/rows.h"
