#pragma once
// The peers: what shows each component with Qt. A peer is made when its form is shown
// (see realizeForm), takes all of the component's values at once, and from then on is
// told of every change by the component.

#include "layout.h"

#include "platform/controls/controls.h"
#include "platform/core/component.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <span>
#include <string_view>

class QContextMenuEvent;
class QMenuBar;
class QImage;
class QStyle;
class QMouseEvent;

namespace platform {
class TCustomForm;
class TCustomImageList;
class TMainMenu;
}
namespace lenient {
class TPlaceholder;
}
namespace pictures {
class PixelBudget;
}

namespace widgets {

/// The peer of a control: the control's widget, placed in its parent's client widget.
class ControlPeer : public platform::TControlPeer {
public:
    ControlPeer(platform::TControl& control, QWidget* widget);
    ~ControlPeer() override;

    /// The control's peer, null when it has none (yet).
    static ControlPeer* of(const platform::TComponent* component);

    void propertyChanged(const platform::TPropInfo& key) override;
    void structureChanged() override;

    platform::TControl& control() const noexcept { return m_control; }
    QWidget* widget() const noexcept { return m_widget; }
    /// Whether the control shows itself enabled. A windowed control is disabled with its
    /// parent, as Qt disables its widget; a graphic control is no window and is drawn by
    /// its own Enabled alone, its widget taking no input under a disabled parent all the
    /// same.
    bool showsEnabled() const;
    /// The widget in which the control's own controls are shown.
    virtual QWidget* clientWidget() const { return m_widget; }
    /// The size of that client area.
    virtual QSize clientSize() const { return toQRect(limitedBounds(m_control)).size(); }
    platform::TSize clientArea() const override { return toTSize(clientSize()); }

    /// Puts the widget into its parent's client widget and gives it every value; makes
    /// the peers of the controls inside.
    void attach();
    /// Places the controls inside as alignment and anchors say.
    void realign();

    // What the widget reports.
    void mouseReleased(QMouseEvent* event);
    /// True when the control's popup menu was shown.
    bool contextMenu(QContextMenuEvent* event);

protected:
    virtual void applyBounds();
    virtual void applyText() {}
    /// Colours into the palette: the background (invalid for none) and the text colour.
    /// Depends on nothing else: palettes of the same colours are made once (see
    /// applyPaletteTree).
    virtual void applyColors(QPalette& palette, const QColor& background, const QColor& text) const;
    /// Whether the platform draws the control in the system's colours whatever the
    /// colours of its parent and font (buttons, scroll bars): then its palette is the
    /// system's whole, none of its roles taken from the parent's.
    virtual bool systemColours() const { return false; }
    /// The background that the control shows: its colour or its parent's; invalid for
    /// none.
    virtual QColor shownBackground() const { return backgroundColor(); }
    /// Gives the widget the palette and has it fill its background with `background`,
    /// or not.
    virtual void applyPalette(const QPalette& palette, const QColor& background);
    /// The system palette with the colours that applyColors puts in: made once for each
    /// kind of peer and colours, then shared, as thousands of controls mostly have the
    /// same.
    QPalette paletteOf(const QColor& background, const QColor& text) const;
    virtual void applyFont();
    /// A property of the control's own class, by its key; false when it is none that
    /// this peer shows.
    virtual bool applyOwn(const platform::TPropInfo& key);
    /// Every property of the control's own class.
    virtual void applyAllOwn() {}
    /// Whether a release of the left mouse button over the widget is a click.
    virtual bool clicksOnRelease() const { return true; }
    /// Runs the click event, with an exception shown by the message-loop report.
    void click();

    /// Makes the peers of new controls inside, then stacks, places and orders them.
    void refreshControls();
    /// The palette of this control's widget; with the controls inside, whose backgrounds
    /// depend on this one's.
    void applyOwnPalette();
    void applyPaletteTree();
    void applyHint();
    void applyCursor();
    void applyTabOrder();
    void parentRealign();
    /// The colour of the background: the control's own or its parent's; invalid when the
    /// control's class shows none.
    QColor backgroundColor() const;
    QFont effectiveFont() const;
    /// The colour of the control's text: its font's.
    QColor textColor() const;

    platform::TControl& m_control;
    QPointer<QWidget> m_widget;
    bool m_refreshPending = false;
    bool m_ownFont = false;    ///< the widget has a font of its own, not its parent's
    /// The property whose value chose the widget, if any (see PeerRow).
    const platform::TPropInfo* m_chooser = nullptr;

private:
    friend std::unique_ptr<ControlPeer> makePeer(platform::TControl& control, QWidget* home);
    /// Makes the control's peer and widget again, in place of this one, which is gone
    /// when it returns.
    void remake();
};

/// Whether `key` is one of `keys`: what a peer reacts to.
template <class... Keys>
bool is(const platform::TPropInfo& key, const Keys&... keys)
{
    return ((&key == &keys) || ...);
}

/// Makes the control's peer (a widget of its class) if it has none; returns it.
ControlPeer* realize(platform::TControl& control);

/// The peers of forms and placeholders, and a form's menu bar.
std::unique_ptr<ControlPeer> makeFormPeer(platform::TCustomForm& form);
std::unique_ptr<ControlPeer> makePlaceholderPeer(lenient::TPlaceholder& placeholder, QWidget* home);
QMenuBar* buildMenuBar(platform::TMainMenu& menu);
/// Makes the peer of a control, its widget inside `home`.
using PeerMaker = std::unique_ptr<ControlPeer> (*)(platform::TControl& control, QWidget* home);
/// A row of the table that chooses a control's widget by its class: a control's nearest
/// class (its own or an ancestor) that has a row makes its peer. The widget of a few
/// classes depends on a property too (a list view's ViewStyle): when that property
/// changes, the widget is made again.
struct PeerRow {
    const platform::ClassInfo& (*cls)();
    PeerMaker make;
    const platform::TPropInfo* chooses = nullptr;
};
/// The rows of the preview palette's classes (the palette's edits and labels have none:
/// their bases' peers show them).
std::span<const PeerRow> palettePeerRows();

/// Makes the peers of the parent's controls that have none; nothing while the parent
/// has no peer itself.
void realizeControls(platform::TWinControl& parent);

/// Whether the control has a window of its own (else it is drawn on its parent).
inline bool isWindowed(const platform::TControl& control)
{
    return platform::dynamicAs<platform::TWinControl>(&control) != nullptr;
}

/// A widget class that reports to its peer.
template <class W>
class Peered : public W {
public:
    using W::W;
    ControlPeer* peer = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        W::mouseReleaseEvent(event);
        if (peer) peer->mouseReleased(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (!peer || !peer->contextMenu(event)) W::contextMenuEvent(event);
    }
};

/// The image at `index` of an image list, decoded on first use; null when the list has
/// no such image.
QImage imageListImage(platform::TCustomImageList& list, int index);
/// Shows the images of a list whose values changed anew wherever they are shown.
void imageListChanged(platform::TCustomImageList& list);
/// Gives the widget the palette; or, where it would show the same colours with the
/// palette it takes from its parent, lets it take that one. The style keeps what it has
/// painted by palette, and Qt hands each widget under one with a palette of its own a
/// palette of its own too: each of thousands of controls would be painted afresh.
void setShownPalette(QWidget* widget, const QPalette& palette);

/// Sets the colour of a role for an enabled widget; a disabled one keeps the style's.
void setEnabledColor(QPalette& palette, QPalette::ColorRole role, const QColor& color);

/// The budget of decoded pixels that the pictures of a component's skin share: its
/// form's.
std::shared_ptr<pictures::PixelBudget> pictureBudgetOf(const platform::TComponent& component);

/// The pixels that the picture a peer shows took from its skin's budget, given back when
/// the peer decodes another or goes.
class PictureShare {
public:
    PictureShare() = default;
    ~PictureShare();
    PictureShare(const PictureShare&) = delete;
    PictureShare& operator=(const PictureShare&) = delete;
    /// The budget for the component's next picture, what the last one took given back.
    pictures::PixelBudget* renew(const platform::TComponent& component);
    /// What the new picture took.
    void took(std::int64_t pixels) noexcept { m_held = pixels; }

private:
    std::shared_ptr<pictures::PixelBudget> m_budget;
    std::int64_t m_held = 0;
};

/// A style of the same name as `base` (the application's own when null) that paints the
/// panels, frames and complex controls of a widget only as far as its window can show
/// them: Qt paints some of them into an image of their whole size first.
QStyle* makeVisibleStyle(const QStyle* base);

/// Runs fn; an exception that leaves it is shown by the message-loop error report.
void guarded(const std::function<void()>& fn);

} // namespace widgets
