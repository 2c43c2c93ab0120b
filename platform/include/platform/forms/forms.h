#pragma once
// Forms.

#include "platform/controls/controls.h"
#include "platform/menus/menus.h"

namespace platform {

namespace props::scrollbar {
inline constexpr Key<int> Position{ordProp("Position", types::Integer, 0), &Position};
inline constexpr Key<int> Range{ordProp("Range", types::Integer, 0), &Range};
inline constexpr Key<bool> Visible{rows::boolProp("Visible", true), &Visible};
} // namespace props::scrollbar

/// A scroll bar of a scrolling control (its horizontal or vertical one).
class TControlScrollBar : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
    int Range() const { return value(props::scrollbar::Range); }
    int Position() const { return value(props::scrollbar::Position); }
    bool Visible() const { return value(props::scrollbar::Visible); }
};

namespace props::glass {
inline constexpr Key<bool> Enabled{rows::boolProp("Enabled", false), &Enabled};
} // namespace props::glass

/// The part of a form's window frame drawn as glass.
class TGlassFrame : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
    bool Enabled() const { return value(props::glass::Enabled); }
};

/// A windowed control whose contents scroll.
class TScrollingWinControl : public TWinControl {
    PLATFORM_CLASS(TWinControl)
public:
    using TWinControl::TWinControl;
    TControlScrollBar* HorzScrollBar() const;
    TControlScrollBar* VertScrollBar() const;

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

    TIcon* Icon() const;
    TGlassFrame* GlassFrame() const;
    /// The menu bar, when the form names one.
    TMainMenu* Menu() const;
    TMenuItem* WindowMenu() const;
    TWinControl* ActiveControl() const;
    TFormBorderStyle BorderStyle() const;
    /// The border icon bits (1 << biSystemMenu, ...).
    std::uint32_t BorderIcons() const;
    TFormStyle FormStyle() const;
    TPosition Position() const;
    TWindowState WindowState() const;
    int PixelsPerInch() const;
    /// The design-time height of the form font's text (the file's `TextHeight`).
    int TextHeight() const;

    /// `TextHeight` and `PixelsPerInch` (integers), `IgnoreFontProperty` (a Boolean,
    /// dropped) and `OldCreateOrder` of later writers (skipped).
    bool ReadOwnValue(std::string_view name, formfile::TReader& reader) override;

protected:
    void BeforeDestruction() override;

private:
    SubObject<TIcon> m_icon;
    SubObject<TGlassFrame> m_glassFrame;
};
namespace types {
inline constexpr TTypeInfo ControlScrollBar =
    classTypeInfo("TControlScrollBar", &TControlScrollBar::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo GlassFrame = classTypeInfo("TGlassFrame", &TGlassFrame::classInfo, ClassRole::SubObject);
inline constexpr TTypeInfo CustomFormRef = classTypeInfo("TCustomForm", &TCustomForm::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo MainMenuRef = classTypeInfo("TMainMenu", &TMainMenu::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo MenuItemRef = classTypeInfo("TMenuItem", &TMenuItem::classInfo, ClassRole::Reference);
} // namespace types

namespace props {
inline constexpr Key<TControlScrollBar*> HorzScrollBar{
    subObjectProp<&TScrollingWinControl::HorzScrollBar>("HorzScrollBar", types::ControlScrollBar), &HorzScrollBar};
inline constexpr Key<TControlScrollBar*> VertScrollBar{
    subObjectProp<&TScrollingWinControl::VertScrollBar>("VertScrollBar", types::ControlScrollBar), &VertScrollBar};
} // namespace props

namespace props::form {
inline constexpr Key<TWinControl*> ActiveControl{refProp("ActiveControl", types::WinControlRef), &ActiveControl};
inline constexpr Key<bool> AlphaBlend{rows::boolProp("AlphaBlend", false), &AlphaBlend};
inline constexpr Key<int> AlphaBlendValue{ordProp("AlphaBlendValue", types::Byte, 255), &AlphaBlendValue};
inline constexpr Key<bool> AutoScroll{rows::boolProp("AutoScroll", false), &AutoScroll};
inline constexpr Key<std::uint32_t> BorderIcons{
    ordProp("BorderIcons", types::BorderIcons, bit(biSystemMenu) | bit(biMinimize) | bit(biMaximize)), &BorderIcons};
inline constexpr Key<TFormBorderStyle> BorderStyle{
    ordProp("BorderStyle", types::FormBorderStyle, bsSizeable), &BorderStyle};
inline constexpr Key<TFormStyle> FormStyle{ordProp("FormStyle", types::FormStyle, fsNormal), &FormStyle};
inline constexpr Key<TGlassFrame*> GlassFrame{
    subObjectProp<&TCustomForm::GlassFrame>("GlassFrame", types::GlassFrame), &GlassFrame};
inline constexpr Key<TIcon*> Icon{subObjectProp<&TCustomForm::Icon>("Icon", types::Icon), &Icon};
inline constexpr Key<TMainMenu*> Menu{refProp("Menu", types::MainMenuRef), &Menu};
inline constexpr Key<TMenuItem*> WindowMenu{refProp("WindowMenu", types::MenuItemRef), &WindowMenu};
inline constexpr Key<int> PixelsPerInch{ordProp("PixelsPerInch", types::Integer, nodefault, 96), &PixelsPerInch};
inline constexpr Key<TPosition> Position{ordProp("Position", types::Position, poDefaultPosOnly), &Position};
inline constexpr Key<bool> Scaled{rows::boolProp("Scaled", true), &Scaled};
inline constexpr Key<TWindowState> WindowState{ordProp("WindowState", types::WindowState, wsNormal), &WindowState};
/// Kept beside the published values, as the file gives it.
inline constexpr Key<int> TextHeight{ordProp("TextHeight", types::Integer, 0), &TextHeight};
} // namespace props::form

inline TControlScrollBar* TScrollingWinControl::HorzScrollBar() const
{
    return m_horzScrollBar.get(*this, props::HorzScrollBar);
}
inline TControlScrollBar* TScrollingWinControl::VertScrollBar() const
{
    return m_vertScrollBar.get(*this, props::VertScrollBar);
}
inline TIcon* TCustomForm::Icon() const { return m_icon.get(*this, props::form::Icon); }
inline TGlassFrame* TCustomForm::GlassFrame() const { return m_glassFrame.get(*this, props::form::GlassFrame); }
inline TWinControl* TCustomForm::ActiveControl() const { return value(props::form::ActiveControl); }
inline TFormBorderStyle TCustomForm::BorderStyle() const { return value(props::form::BorderStyle); }
inline std::uint32_t TCustomForm::BorderIcons() const { return value(props::form::BorderIcons); }
inline TFormStyle TCustomForm::FormStyle() const { return value(props::form::FormStyle); }
inline TPosition TCustomForm::Position() const { return value(props::form::Position); }
inline TWindowState TCustomForm::WindowState() const { return value(props::form::WindowState); }
inline int TCustomForm::PixelsPerInch() const { return value(props::form::PixelsPerInch); }
inline int TCustomForm::TextHeight() const { return value(props::form::TextHeight); }

/// The window that a skin describes.
PLATFORM_COMPONENT_SHELL(TForm, TCustomForm)
PLATFORM_COMPONENT_SHELL(TCustomDockForm, TCustomForm)

} // namespace platform
