#include "peers.h"

#include "widgets/convert.h"
#include "widgets/dialogs.h"
#include "widgets/widgets.h"

#include "platform/menus/menus.h"
#include "platform/stdctrls/stdctrls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

bool publishes(const TControl& control, const TPropInfo& key)
{
    return control.ClassType().findRow(key) != nullptr;
}

/// Stacks the widgets in `order` (children of `home`) bottom to top above every other
/// child, as raising each of them in turn does. Only those out of place are raised:
/// raising a widget goes past all of its siblings.
void stack(const QWidget* home, const std::vector<QWidget*>& order)
{
    std::unordered_map<const QObject*, std::size_t> rank;
    for (std::size_t r = 0; r < order.size(); ++r) rank.emplace(order[r], r);
    // The widgets of the first `keep` ranks stay: they already lie in that order, and
    // above every other child widget.
    std::size_t keep = order.size();
    std::size_t inOrder = 0;
    std::size_t lowestSoFar = order.size();
    for (const QObject* child : home->children()) {
        if (!child->isWidgetType()) continue;
        const auto it = rank.find(child);
        if (it == rank.end()) {
            keep = std::min(keep, lowestSoFar); // those below another child move
            continue;
        }
        lowestSoFar = std::min(lowestSoFar, it->second);
        if (it->second == inOrder) ++inOrder;
    }
    // Ranks 0..inOrder-1 came up in turn, but only from the first on up to the first
    // out of turn: a rank seen before its predecessor breaks the run.
    keep = std::min(keep, inOrder);
    for (std::size_t r = keep; r < order.size(); ++r) order[r]->raise();
}

/// Whether a widget shows the same colours with either palette: an enabled one is
/// painted from the active and inactive groups only.
bool sameShownColours(const QPalette& a, const QPalette& b, bool enabled)
{
    if (a.isCopyOf(b)) return true;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (enabled && group == QPalette::Disabled) continue;
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (a.brush(group, QPalette::ColorRole(role)) != b.brush(group, QPalette::ColorRole(role))) return false;
    }
    return true;
}

} // namespace

void setShownPalette(QWidget* widget, const QPalette& palette)
{
    const bool own = widget->testAttribute(Qt::WA_SetPalette);
    const QWidget* parent = widget->isWindow() ? nullptr : widget->parentWidget();
    const QPalette inherited = !own ? widget->palette() : parent ? parent->palette() : QApplication::palette(widget);
    // Palettes of the same keys hold the same colours: the comparisons of the last few
    // pairs serve again for the next siblings.
    struct Compared {
        qint64 palette, inherited;
        bool enabled, same;
    };
    static std::array<Compared, 4> compared{};
    static std::size_t next = 0;
    const bool enabled = widget->isEnabled();
    const Compared* found = nullptr;
    for (const Compared& c : compared)
        if (c.palette == palette.cacheKey() && c.inherited == inherited.cacheKey() && c.enabled == enabled) found = &c;
    if (!found) {
        compared[next] = {palette.cacheKey(), inherited.cacheKey(), enabled, sameShownColours(palette, inherited, enabled)};
        found = &compared[next];
        next = (next + 1) % compared.size();
    }
    if (!found->same) widget->setPalette(palette);
    else if (own) widget->setPalette(QPalette());
}

void guarded(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& error) {
        showLoopError(error);
    }
}

ControlPeer::ControlPeer(TControl& control, QWidget* widget) : m_control(control), m_widget(widget) {}

ControlPeer::~ControlPeer() { delete m_widget.data(); }

ControlPeer* ControlPeer::of(const TComponent* component)
{
    return component ? dynamic_cast<ControlPeer*>(component->peer()) : nullptr;
}

bool ControlPeer::showsEnabled() const
{
    return isWindowed(m_control) ? m_widget && m_widget->isEnabled() : m_control.Enabled();
}

void ControlPeer::attach()
{
    if (ControlPeer* parent = of(m_control.Parent())) m_widget->setParent(parent->clientWidget());
    applyBounds();
    m_control.TakeAnchorOrigin();
    applyFont();
    m_widget->setEnabled(m_control.Enabled()); // before the palette, which depends on it
    applyPaletteTree();
    applyHint();
    applyCursor();
    applyText();
    applyOwn(props::TabStop);
    applyAllOwn();
    if (auto* win = dynamicAs<TWinControl>(&m_control)) {
        realizeControls(*win);
        refreshControls();
    }
    if (m_control.Parent()) m_widget->setVisible(m_control.Visible());
}

void ControlPeer::propertyChanged(const TPropInfo& key)
{
    if (!m_widget) return;
    if (&key == m_chooser) return remake();
    if (is(key, props::BoundsRect)) {
        applyBounds();
        m_control.BoundsChanged();
    } else if (is(key, props::Align, props::AlignWithMargins, props::Margins)) {
        parentRealign();
    } else if (is(key, props::Constraints)) {
        const TSize size = constrainedSize(m_control, {m_control.Width(), m_control.Height()});
        m_control.SetBounds(m_control.Left(), m_control.Top(), size.cx, size.cy);
        parentRealign();
    } else if (is(key, props::Anchors)) {
        m_control.TakeAnchorOrigin();
    } else if (is(key, props::Visible)) {
        if (m_control.Parent()) m_widget->setVisible(m_control.Visible());
        else applyOwn(key); // a window shows itself
        parentRealign();
    } else if (is(key, props::Enabled)) {
        m_widget->setEnabled(m_control.Enabled());
        applyPaletteTree(); // a disabled widget shows colours that an enabled one does not
    } else if (is(key, props::Caption, props::Text)) {
        applyText();
    } else if (is(key, props::Font, props::ParentFont)) {
        // The controls that take the font hear of it themselves.
        applyFont();
        applyOwnPalette(); // the font colour is the text colour
    } else if (is(key, props::Color, props::ParentColor)) {
        applyPaletteTree(); // the controls inside fill their backgrounds or not by this one
    } else if (is(key, props::Hint, props::ShowHint, props::ParentShowHint)) {
        applyHint();
    } else if (is(key, props::Cursor)) {
        applyCursor();
    } else if (is(key, props::TabOrder, props::TabStop)) {
        if (ControlPeer* parent = of(m_control.Parent())) parent->applyTabOrder();
        applyOwn(key);
    } else {
        applyOwn(key);
    }
}

void ControlPeer::structureChanged()
{
    if (!m_widget) return;
    // The control's own place: the client widget of its parent, or none.
    if (!dynamicAs<TCustomForm>(&m_control)) {
        ControlPeer* parent = of(m_control.Parent());
        QWidget* home = parent ? parent->clientWidget() : nullptr;
        if (!home) {
            // Left where it was, hidden: taking it out of its window would walk the
            // window's whole focus chain, for each control of a parent being taken down.
            m_widget->hide();
        } else if (m_widget->parentWidget() != home) {
            m_widget->setParent(home);
            applyBounds();
            m_control.TakeAnchorOrigin();
            applyFont();
            applyPaletteTree();
            applyHint();
            m_widget->setVisible(m_control.Visible());
            parent->structureChanged();
        } else {
            m_widget->setVisible(m_control.Visible());
        }
    }
    // The controls inside: put in order once the changes of this turn of the loop are
    // done (taking down a parent of thousands of controls removes them one by one).
    if (!dynamicAs<TWinControl>(&m_control) || m_refreshPending) return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(m_widget, [this] { refreshControls(); }, Qt::QueuedConnection);
}

void ControlPeer::refreshControls()
{
    m_refreshPending = false;
    auto* win = dynamicAs<TWinControl>(&m_control);
    // Without controls there is nothing to place or order (most buttons and edits).
    if (!win || !m_widget || win->ControlCount() == 0) return;
    realizeControls(*win);
    // Controls drawn on their parent lie below every windowed one, each kind in the
    // controls' order.
    std::vector<QWidget*> order;
    for (bool windowed : {false, true})
        for (int i = 0; i < win->ControlCount(); ++i) {
            TControl* c = win->Controls(i);
            if (isWindowed(*c) != windowed) continue;
            if (ControlPeer* p = of(c); p && p->m_widget) order.push_back(p->m_widget);
        }
    stack(clientWidget(), order);
    realign();
    applyTabOrder();
}

void ControlPeer::applyBounds()
{
    m_widget->setGeometry(toQRect(shownBounds(m_control)));
}

void ControlPeer::realign()
{
    if (auto* win = dynamicAs<TWinControl>(&m_control)) win->AlignControls();
}

void ControlPeer::parentRealign()
{
    if (ControlPeer* parent = of(m_control.Parent())) parent->realign();
}

QColor ControlPeer::backgroundColor() const
{
    if (!publishes(m_control, props::Color)) return {};
    // A control that would take the colour of a parent without one shows the parent's
    // background.
    if (m_control.ParentColor() && m_control.Parent() && !m_control.followsParent(props::Color)) return {};
    return toQColor(m_control.Color(), QApplication::palette());
}

QFont ControlPeer::effectiveFont() const { return toQFont(m_control.fontValues()); }

QColor ControlPeer::textColor() const
{
    // A control without a font of its own shows no text: it takes its holder's colour, as
    // a widget takes its parent's palette.
    const TControl* source = &m_control;
    while (source->Parent() && !publishes(*source, props::Font)) source = source->Parent();
    const QColor text = toQColor(source->fontValues().Color(), QApplication::palette());
    return text.isValid() ? text : QApplication::palette().color(QPalette::WindowText);
}

void setEnabledColor(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    // A disabled control greys its text whatever its font's colour: the disabled group
    // keeps the style's.
    for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, role, color);
}

void ControlPeer::applyColors(QPalette& palette, const QColor& background, const QColor& text) const
{
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Button, background);
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) setEnabledColor(palette, role, text);
}

void ControlPeer::applyPalette(const QPalette& palette, const QColor& background)
{
    // A control of its parent's colour lets the parent's background show through: Qt
    // paints thousands of opaque siblings much more slowly.
    const ControlPeer* parent = of(m_control.Parent());
    m_widget->setAutoFillBackground(background.isValid() && (!parent || parent->backgroundColor() != background));
    setShownPalette(m_widget, palette);
}

void ControlPeer::applyFont()
{
    if (!publishes(m_control, props::Font)) return;
    // A control that takes its parent's font takes it from Qt: its widget sits in the
    // parent's, and Qt hands fonts down without a copy for each control.
    if (m_control.followsParent(props::Font) && of(m_control.Parent())) {
        if (m_ownFont) m_widget->setFont(QFont());
        m_ownFont = false;
        return;
    }
    m_widget->setFont(effectiveFont());
    m_ownFont = true;
}

QPalette ControlPeer::paletteOf(const QColor& background, const QColor& text) const
{
    struct Made {
        std::type_index kind;
        qint64 system;
        QRgb background, text;
        bool hasBackground;
        QPalette palette;
    };
    static std::vector<Made> made;
    const QPalette system = QApplication::palette();
    const std::type_index kind(typeid(*this));
    const bool pinned = systemColours();
    const QRgb bg = background.isValid() && !pinned ? background.rgba() : 0;
    const QRgb fg = pinned ? 0 : text.rgba();
    for (const Made& m : made)
        if (m.kind == kind && m.system == system.cacheKey() && m.hasBackground == (bg != 0) && m.background == bg
            && m.text == fg)
            return m.palette;
    if (made.size() >= 16) made.clear();
    QPalette palette = system;
    if (pinned) {
        // Every role set, so that Qt takes none of them from the parent's palette: a
        // button on a black form is grey with black text, as everywhere else.
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                palette.setBrush(g, r, system.brush(g, r));
            }
    } else {
        applyColors(palette, background, text);
    }
    made.push_back({kind, system.cacheKey(), bg, fg, bg != 0, palette});
    return palette;
}

void ControlPeer::applyOwnPalette()
{
    const QColor background = shownBackground();
    applyPalette(paletteOf(background, textColor()), background);
}

void ControlPeer::applyPaletteTree()
{
    applyOwnPalette();
    if (auto* win = dynamicAs<TWinControl>(&m_control))
        for (int i = 0; i < win->ControlCount(); ++i)
            if (ControlPeer* p = of(win->Controls(i))) p->applyPaletteTree();
}

void ControlPeer::applyHint()
{
    // A control without a hint shows none, whoever decides whether hints show.
    const String hint = m_control.Hint();
    // Set only when it changes: each setting is an event for the widget.
    const QString tip = !hint.empty() && m_control.ShowHint() ? shortHint(toQString(hint)) : QString();
    if (tip != m_widget->toolTip()) m_widget->setToolTip(tip);
}

void ControlPeer::applyCursor()
{
    if (const auto shape = toCursorShape(m_control.Cursor())) m_widget->setCursor(*shape);
    else if (m_widget->testAttribute(Qt::WA_SetCursor)) m_widget->unsetCursor(); // else it has none to unset
}

void ControlPeer::applyTabOrder()
{
    auto* win = dynamicAs<TWinControl>(&m_control);
    if (!win) return;
    // Each control's TabOrder read once, not at each comparison.
    std::vector<std::pair<std::int64_t, QWidget*>> order;
    for (int i = 0; i < win->ControlCount(); ++i)
        if (auto* c = dynamicAs<TWinControl>(win->Controls(i)); c && of(c)) order.emplace_back(c->value(props::TabOrder), of(c)->widget());
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt walks the whole focus chain for each pair it orders: only the pairs out of order
    // are given to it (widgets made in the controls' order mostly are in order already),
    // and no more of them than a budget of steps through the chain allows. Past it, among
    // tens of thousands of controls, the rest keep the controls' order.
    constexpr std::size_t ChainSteps = std::size_t{1} << 23;
    std::size_t reorders = std::max<std::size_t>(64, ChainSteps / std::max<std::size_t>(1, order.size()));
    const auto follows = [](const QWidget* first, const QWidget* second) {
        const QWidget* next = first->nextInFocusChain();
        while (next != first && first->isAncestorOf(next)) next = next->nextInFocusChain();
        return next == second;
    };
    for (std::size_t i = 1; i < order.size() && reorders > 0; ++i)
        if (!follows(order[i - 1].second, order[i].second)) {
            QWidget::setTabOrder(order[i - 1].second, order[i].second);
            --reorders;
        }
}

bool ControlPeer::applyOwn(const TPropInfo& key)
{
    if (!is(key, props::TabStop) || !publishes(m_control, props::TabStop)) return false;
    // A control left out of the tab order still takes the focus when clicked.
    if (m_widget->focusPolicy() != Qt::NoFocus)
        m_widget->setFocusPolicy(m_control.value(props::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    return true;
}

void ControlPeer::click()
{
    guarded([this] { m_control.Click(); });
}

void ControlPeer::mouseReleased(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !clicksOnRelease() || !m_widget) return;
    if (m_widget->rect().contains(event->position().toPoint()) && m_control.Enabled()) click();
}

bool ControlPeer::contextMenu(QContextMenuEvent* event)
{
    auto* popup = m_control.value(props::PopupMenu);
    if (!popup || !popup->value(props::menu::AutoPopup)) return false;
    QMenu* menu = menuOf(*popup);
    if (!menu) return false;
    menu->popup(event->globalPos());
    event->accept();
    return true;
}

} // namespace widgets
