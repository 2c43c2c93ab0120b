#pragma once
// Forms.

#include "platform/controls/controls.h"

namespace platform {

class TMainMenu;
class TMenuItem;

/// A scroll bar of a scrolling control (its horizontal or vertical one).
class TControlScrollBar : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
    int Range() const { return static_cast<int>(ordValue("Range")); }
    int Position() const { return static_cast<int>(ordValue("Position")); }
    bool Visible() const { return ordValue("Visible") != 0; }
};

/// The part of a form's window frame drawn as glass.
class TGlassFrame : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
    bool Enabled() const { return ordValue("Enabled") != 0; }
};

/// A windowed control whose contents scroll.
class TScrollingWinControl : public TWinControl {
    PLATFORM_CLASS(TWinControl)
public:
    using TWinControl::TWinControl;
    TControlScrollBar* HorzScrollBar() const { return m_horzScrollBar.get(*this, "HorzScrollBar"); }
    TControlScrollBar* VertScrollBar() const { return m_vertScrollBar.get(*this, "VertScrollBar"); }

private:
    SubObject<TControlScrollBar> m_horzScrollBar;
    SubObject<TControlScrollBar> m_vertScrollBar;
};

/// Base of forms. Every form is on the screen's list while it exists.
class TCustomForm : public TScrollingWinControl {
    PLATFORM_CLASS(TScrollingWinControl)
public:
    explicit TCustomForm(TComponent* AOwner);
    /// Controls take their stacking position, other components their place in the
    /// form's owned list.
    void SetChildOrder(TComponent* Child, int Order) override;

    TIcon* Icon() const { return m_icon.get(*this, "Icon"); }
    TGlassFrame* GlassFrame() const { return m_glassFrame.get(*this, "GlassFrame"); }
    /// The menu bar, when the form names one.
    TMainMenu* Menu() const;
    TMenuItem* WindowMenu() const;
    TWinControl* ActiveControl() const;
    /// The border style ordinal (bsNone, bsSingle, bsSizeable, ...).
    int BorderStyle() const { return static_cast<int>(ordValue("BorderStyle")); }
    /// The border icon bits (1 << biSystemMenu, ...).
    std::uint32_t BorderIcons() const { return static_cast<std::uint32_t>(ordValue("BorderIcons")); }
    int FormStyle() const { return static_cast<int>(ordValue("FormStyle")); }
    int Position() const { return static_cast<int>(ordValue("Position")); }
    int WindowState() const { return static_cast<int>(ordValue("WindowState")); }
    int PixelsPerInch() const { return static_cast<int>(ordValue("PixelsPerInch")); }
    /// The design-time height of the form font's text (the file's `TextHeight`).
    int TextHeight() const { return static_cast<int>(ordValue("TextHeight")); }

    /// `TextHeight` and `PixelsPerInch` (integers), `IgnoreFontProperty` (a Boolean,
    /// dropped) and `OldCreateOrder` of later writers (skipped).
    bool ReadOwnValue(std::string_view name, formfile::TReader& reader) override;

protected:
    void BeforeDestruction() override;

private:
    SubObject<TIcon> m_icon;
    SubObject<TGlassFrame> m_glassFrame;
};
/// The window that a skin describes.
PLATFORM_COMPONENT_SHELL(TForm, TCustomForm)
PLATFORM_COMPONENT_SHELL(TCustomDockForm, TCustomForm)

} // namespace platform
