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

/// The frame that a window of a border style draws around its client area, as skins
/// were designed with it, in pixels. Real skins that give Width and Height and fill the
/// form with one control aligned to the client (less what other aligned controls take)
/// show it: a sizeable form is 8 pixels wider and 27 taller than that control, 46 with a
/// menu bar, and a sizeable tool window the same. A single, dialog or tool-window frame
/// is the platform's fixed border of 3 pixels around the same caption: no real skin of
/// those styles gives Width and Height rather than its client size.
namespace frame {
inline constexpr int SizeableBorder = 4;
inline constexpr int FixedBorder = 3;
inline constexpr int Caption = 19;
inline constexpr int MenuBar = 19;
} // namespace frame

/// The whole window of a form that nothing has sized yet.
inline constexpr int NewFormWidth = 320;
inline constexpr int NewFormHeight = 240;

/// How much wider and taller than its client area a form's window is, its frame and
/// caption (and menu bar, with `menu`) included.
struct FrameSize {
    int width = 0;
    int height = 0;
};
FrameSize frameSize(TFormBorderStyle style, bool menu);

/// Base of forms. Every form is on the screen's list while it exists.
///
/// A form's Width() and Height() are the size of its client area (the window system
/// draws the frame); its published Width and Height are the size of the whole window,
/// as the platform's forms hold them, and ClientWidth and ClientHeight the client area.
/// A skin that gives Width or Height gives the whole window: the client area is what the
/// frame of its border style (and its menu bar) leaves, worked out once the form has
/// read its menu. A form designed at another resolution than the screen's is scaled to
/// the screen's once it has loaded, when it is Scaled.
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


    /// How much larger than its client area the window is, with the frame of its border
    /// style and its menu bar.
    FrameSize frame() const { return frameSize(BorderStyle(), Menu() != nullptr); }
    /// The published Width and Height: the whole window's size.
    int OuterWidth() const;
    int OuterHeight() const;
    /// Sets the whole window's width or height; while the form loads, the client area is
    /// worked out once it has loaded (its menu, read last, takes part of it).
    void SetOuterWidth(int value);
    void SetOuterHeight(int value);
    void SetClientWidthOf(int value);
    void SetClientHeightOf(int value);

    /// The client size and the controls, not the window's place.
    void ChangeScale(int M, int D) override;
    /// Turns a whole window's size that the skin gave into the client area, then scales
    /// the form to the screen's resolution where its PixelsPerInch differs and it is
    /// Scaled.
    void Loaded() override;

protected:
    void BeforeDestruction() override;

private:
    /// The whole window's width or height given while loading, not yet made a client size.
    bool m_outerWidth = false;
    bool m_outerHeight = false;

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
