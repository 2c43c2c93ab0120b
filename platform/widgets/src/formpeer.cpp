// The form's window: a top-level widget with the menu bar above a scrolling client area,
// its frame and position as the form's properties say; and the form's timers.

#include "peers.h"

#include "widgets/convert.h"
#include "widgets/widgets.h"

#include "platform/extctrls/extctrls.h"
#include "platform/menus/menus.h"
#include "platform/stdctrls/stdctrls.h"

#include "pictures/pictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

enum { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter };

/// Calls back on the watched widget's resize events.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* parent, std::function<void()> onResize) : QObject(parent), m_onResize(std::move(onResize)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) m_onResize();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onResize;
};

/// An icon file as a window icon: of each size the image with the deepest colour.
QIcon windowIcon(std::string_view iconData, PictureShare& share, const TComponent& form)
{
    const auto icon = pictures::decodeGraphicData(pictures::GraphicKind::Icon, iconData, share.renew(form));
    share.took(pictures::pixelsOf(icon));
    QIcon windowIcon;
    std::vector<QSize> sizes;
    for (const auto& image : icon.icons) {
        if (std::find(sizes.begin(), sizes.end(), image.image.size()) != sizes.end()) continue;
        sizes.push_back(image.image.size());
        const int best = pictures::chooseIconImage(icon.icons, image.image.size());
        windowIcon.addPixmap(QPixmap::fromImage(icon.icons[static_cast<std::size_t>(best)].image));
    }
    return windowIcon;
}

class FormPeer;

class FormWindow : public Peered<QWidget> {
public:
    FormPeer* form = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
};

class FormPeer : public ControlPeer {
public:
    FormPeer(TCustomForm& form, FormWindow* window) : ControlPeer(form, window), m_form(form), m_window(window)
    {
        window->peer = this;
        window->form = this;
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The scroll area would give the window a minimum size of its own.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        m_scroll = new QScrollArea(window);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidgetResizable(false);
        m_scroll->setBackgroundRole(QPalette::Window);
        m_client = new Peered<QWidget>;
        m_client->peer = this;
        m_scroll->setWidget(m_client);
        layout->addWidget(m_scroll);
        m_scroll->viewport()->installEventFilter(new ResizeWatcher(window, [this] { viewportResized(); }));
    }

    QWidget* clientWidget() const override { return m_client; }

    /// Makes the window a plain widget inside `host`, as a designer shows the form: it
    /// keeps no frame of its own, and where the host puts it or how it sizes it leaves
    /// the form's values alone.
    void embed(QWidget* host)
    {
        m_embedded = true;
        m_window->setParent(host, Qt::Widget);
        applyBounds();
        m_window->show();
    }

    /// Moves the window where Position says and shows it in its WindowState.
    void show()
    {
        if (m_embedded) return m_window->show();
        placeWindow();
        switch (m_form.WindowState()) {
        case wsMinimized: m_window->showMinimized(); break;
        case wsMaximized: m_window->showMaximized(); break;
        default: m_window->show(); break;
        }
        giveFocus();
    }

    /// The focus to the control that focusTarget names: it has it once the window is
    /// active, and Qt gives it no other. It comes as by the Tab key, which has the style
    /// mark the control that has it (and an edit select its text).
    void giveFocus()
    {
        if (TWinControl* target = focusTarget(m_form))
            if (ControlPeer* p = of(target); p && p->widget()) {
                p->widget()->setFocus(Qt::TabFocusReason);
                m_window->setAttribute(Qt::WA_KeyboardFocusChange);
            }
    }

    void moved()
    {
        if (m_syncing || m_embedded || !m_window->isVisible()) return;
        // A window where the form's values put it, as far as a window goes, leaves them.
        if (m_window->pos() == designedPosition()) return;
        m_syncing = true;
        m_form.SetBounds(m_window->x(), m_window->y(), m_form.Width(), m_form.Height());
        m_syncing = false;
    }

    /// Enter clicks the default button, Escape the cancel button.
    bool key(int key)
    {
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!enter && key != Qt::Key_Escape) return false;
        for (int i = 0; i < m_form.ComponentCount(); ++i) {
            auto* button = dynamicAs<TCustomButton>(m_form.Components(i));
            if (!button || !button->Visible() || !button->Enabled()) continue;
            if (enter ? button->Default() : button->Cancel()) {
                if (ControlPeer* p = of(button); p && p->widget() && p->widget()->isVisibleTo(m_window))
                    static_cast<QPushButton*>(p->widget())->click();
                return true;
            }
        }
        return false;
    }

    void updateMenu()
    {
        delete m_menuBar.data();
        if (TMainMenu* menu = m_form.Menu()) {
            m_menuBar = buildMenuBar(*menu);
            static_cast<QVBoxLayout*>(m_window->layout())->setMenuBar(m_menuBar);
            // The bar has the system's colours, not the form's: each role set on the bar
            // itself, which the window's colours do not reach.
            QPalette system = QApplication::palette(m_menuBar);
            for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
                for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                    system.setBrush(group, role, system.brush(group, role));
            m_menuBar->setPalette(system);
            m_menuBar->setAutoFillBackground(true);
        }
        applyBounds();
    }

    QMenuBar* menuBar() const { return m_menuBar; }
    const std::shared_ptr<pictures::PixelBudget>& pictureBudget() const { return m_pictures; }

protected:
    void applyBounds() override
    {
        if (m_syncing) return;
        // The window holds the menu bar and the client area; the window system draws the
        // frame and caption around it. Constraints bound the whole window, frame included.
        const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
        const FrameSize frame = frameSize(m_form.BorderStyle(), false);
        const QSize outside(frame.width, frame.height - menuHeight);
        const TSizeConstraints* c = m_form.Constraints();
        const auto bound = [](int limit, int less) { return limit > 0 ? std::max(0, windowSide(limit) - less) : -1; };
        const int minWidth = bound(c->MinWidth(), outside.width());
        const int minHeight = bound(c->MinHeight(), outside.height());
        const int maxWidth = bound(c->MaxWidth(), outside.width());
        const int maxHeight = bound(c->MaxHeight(), outside.height());
        QSize size = windowSize().grownBy(QMargins(0, menuHeight, 0, 0));
        if (maxWidth >= 0) size.setWidth(std::min(size.width(), maxWidth));
        if (maxHeight >= 0) size.setHeight(std::min(size.height(), maxHeight));
        size = size.expandedTo(QSize(minWidth, minHeight));
        const TFormBorderStyle style = m_form.BorderStyle();
        if (style == bsSingle || style == bsDialog || style == bsToolWindow) {
            m_window->setFixedSize(size);
        } else {
            // However small the form, the window keeps its size: no minimum but the
            // constraints'.
            m_window->setMinimumSize(std::max(minWidth, 0), std::max(minHeight, 0));
            m_window->setMaximumSize(maxWidth >= 0 ? maxWidth : QWIDGETSIZE_MAX, maxHeight >= 0 ? maxHeight : QWIDGETSIZE_MAX);
            m_window->resize(size);
        }
        if (m_window->layout()) m_window->layout()->activate();
        updateClientSize();
    }
    void applyText() override { m_window->setWindowTitle(toQString(m_form.Caption())); }
    void applyPalette(const QPalette& palette, const QColor& background) override
    {
        // From the window down: each may take the palette of the one above it.
        ControlPeer::applyPalette(palette, background);
        setShownPalette(m_scroll->viewport(), palette);
        setShownPalette(m_client, palette);
        m_client->setAutoFillBackground(true);
    }
    void applyAllOwn() override
    {
        applyFrame();
        applyOwn(props::form::AlphaBlend);
        applyScrollPositions();
        applyOwn(props::form::AutoScroll);
        applyOwn(props::form::Icon);
        updateMenu();
    }
    bool applyOwn(const TPropInfo& key) override
    {
        using namespace props::form;
        if (is(key, BorderStyle, BorderIcons, FormStyle)) {
            applyFrame();
            applyBounds();
        } else if (is(key, AlphaBlend, AlphaBlendValue)) {
            const bool blend = m_form.value(AlphaBlend);
            m_window->setWindowOpacity(blend ? static_cast<double>(m_form.value(AlphaBlendValue)) / 255.0 : 1.0);
        } else if (is(key, AutoScroll)) {
            const auto policy = m_form.value(AutoScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
            m_scroll->setHorizontalScrollBarPolicy(policy);
            m_scroll->setVerticalScrollBarPolicy(policy);
            updateClientSize();
        } else if (is(key, Menu)) {
            updateMenu();
        } else if (is(key, Icon)) {
            // Without an icon of its own the window shows the application's: Qt gives it
            // to a window that was never given one, and one that loses its own takes it.
            if (const QIcon icon = windowIcon(m_form.Icon()->data(), m_iconShare, m_form); !icon.isNull()) {
                m_window->setWindowIcon(icon);
            } else if (m_window->testAttribute(Qt::WA_SetWindowIcon)) {
                m_window->setWindowIcon(QApplication::windowIcon());
                m_window->setAttribute(Qt::WA_SetWindowIcon, false);
            }
        } else if (is(key, props::Visible)) {
            if (m_embedded) return true;
            if (m_form.Visible() && !m_window->isVisible()) show();
            else if (!m_form.Visible()) m_window->hide();
        } else if (is(key, WindowState)) {
            if (m_window->isVisible() && !m_embedded) show();
        } else {
            return ControlPeer::applyOwn(key);
        }
        return true;
    }

private:
    void viewportResized()
    {
        // A window of the form's size, as far as a window goes, leaves its values.
        const QSize viewport = m_scroll->viewport()->size();
        if (m_embedded || !m_window->isVisible() || viewport == windowSize()) return updateClientSize();
        m_syncing = true;
        m_form.SetBounds(m_form.Left(), m_form.Top(), viewport.width(), viewport.height());
        m_syncing = false;
        updateClientSize();
    }

    /// The client widget fills the visible area; with AutoScroll it also reaches every
    /// control, and the scroll bars show the rest.
    void updateClientSize()
    {
        QSize size = windowSize();
        if (m_form.value(props::form::AutoScroll))
            for (int i = 0; i < m_form.ControlCount(); ++i) {
                const TControl* c = m_form.Controls(i);
                if (!c->Visible() || c->Align() != alNone) continue;
                const QRect bounds = toQRect(shownBounds(*c));
                size = size.expandedTo(QSize(limitedSide(std::int64_t{bounds.x()} + bounds.width()),
                                             limitedSide(std::int64_t{bounds.y()} + bounds.height())));
            }
        m_client->resize(size);
    }

    /// As the window opens, each scroll bar keeps its stored Position only as far as its
    /// range allows: the range is the far edge of the controls (with AutoScroll; the
    /// position counted in, as the controls were stored where the designer had scrolled
    /// them) or else the bar's Range, none for a bar that is not Visible, less the client
    /// area. What it does not allow is scrolled back, moving every control by as much: a
    /// form without AutoScroll opens unscrolled, its controls where they were designed.
    void applyScrollPositions()
    {
        std::int64_t dx = 0, dy = 0;
        for (const bool horizontal : {true, false}) {
            TControlScrollBar& bar = horizontal ? *m_form.HorzScrollBar() : *m_form.VertScrollBar();
            const std::int64_t position = bar.Position();
            if (position == 0) continue;
            std::int64_t range = 0;
            if (bar.Visible() && !m_form.value(props::form::AutoScroll)) {
                range = bar.Range();
            } else if (bar.Visible()) {
                for (int i = 0; i < m_form.ControlCount(); ++i) {
                    const TControl* c = m_form.Controls(i);
                    if (!c->Visible() || c->Align() != alNone) continue;
                    const std::int64_t edge = horizontal ? std::int64_t{c->Left()} + c->Width() : std::int64_t{c->Top()} + c->Height();
                    range = std::max(range, position + edge);
                }
            }
            const std::int64_t client = horizontal ? m_form.ClientWidth() : m_form.ClientHeight();
            const std::int64_t allowed = std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(0, range - client));
            (horizontal ? dx : dy) = position - allowed;
            bar.setValue(props::scrollbar::Position, static_cast<int>(allowed));
        }
        if (dx == 0 && dy == 0) return;
        const auto moved = [](int at, std::int64_t by) {
            return static_cast<int>(std::clamp<std::int64_t>(at + by, INT32_MIN, INT32_MAX));
        };
        for (int i = 0; i < m_form.ControlCount(); ++i) {
            TControl* c = m_form.Controls(i);
            c->SetBounds(moved(c->Left(), dx), moved(c->Top(), dy), c->Width(), c->Height());
        }
    }

    /// The size of the form's client area as a window shows it.
    QSize windowSize() const { return QSize(windowSide(m_form.Width()), windowSide(m_form.Height())); }
    /// Where the form's values put the window, as far as a window goes.
    QPoint designedPosition() const { return QPoint(limitedCoordinate(m_form.Left()), limitedCoordinate(m_form.Top())); }

    void applyFrame()
    {
        if (m_embedded) return;
        const TFormBorderStyle style = m_form.BorderStyle();
        const std::uint32_t icons = m_form.BorderIcons();
        const bool visible = m_window->isVisible();
        Qt::WindowFlags flags = style == bsToolWindow || style == bsSizeToolWin ? Qt::Tool
                                : style == bsDialog                             ? Qt::Dialog
                                                                                : Qt::Window;
        if (style == bsNone) {
            flags |= Qt::FramelessWindowHint;
        } else {
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (icons & bit(biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (style == bsSingle || style == bsSizeable) {
                if (icons & bit(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
                if (icons & bit(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
            }
            if (icons & bit(biHelp)) flags |= Qt::WindowContextHelpButtonHint;
        }
        if (m_form.FormStyle() == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
        if (m_window->windowFlags() != flags) {
            m_window->setWindowFlags(flags);
            if (visible) m_window->show();
        }
    }

    void placeWindow()
    {
        switch (m_form.Position()) {
        case poDefault:
        case poDefaultPosOnly: break; // the window system chooses
        case poDesigned:
        case poDefaultSizeOnly: m_window->move(designedPosition()); break;
        default:
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect area = screen->availableGeometry();
                m_window->move(area.center() - QPoint(m_window->width() / 2, m_window->height() / 2));
            }
            break;
        }
    }

    TCustomForm& m_form;
    FormWindow* m_window;
    QScrollArea* m_scroll;
    Peered<QWidget>* m_client;
    QPointer<QMenuBar> m_menuBar;
    bool m_syncing = false;
    bool m_embedded = false; ///< shown inside a designer's canvas
    // The pictures of the form's skin together.
    std::shared_ptr<pictures::PixelBudget> m_pictures = std::make_shared<pictures::PixelBudget>();
    PictureShare m_iconShare;
};

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    if (form && form->key(event->key())) return event->accept();
    Peered<QWidget>::keyPressEvent(event);
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    Peered<QWidget>::moveEvent(event);
    if (form) form->moved();
}

/// A TTimer's QTimer: it ticks while the timer is enabled with an interval and a handler.
class TimerPeer : public ComponentPeer {
public:
    explicit TimerPeer(TTimer& timer) : m_timer(timer)
    {
        QObject::connect(&m_qtimer, &QTimer::timeout, [this] {
            guarded([this] {
                if (const TMethod handler = m_timer.OnTimer()) handler.Code(handler.Data, &m_timer);
            });
        });
        propertyChanged(props::timer::Enabled);
    }
    void propertyChanged(const TPropInfo&) override
    {
        m_qtimer.setInterval(static_cast<int>(std::min<std::uint32_t>(m_timer.Interval(), INT32_MAX)));
        if (m_timer.Enabled() && m_timer.Interval() > 0 && m_timer.OnTimer()) m_qtimer.start();
        else m_qtimer.stop();
    }
    QTimer* timer() { return &m_qtimer; }

private:
    TTimer& m_timer;
    QTimer m_qtimer;
};

FormPeer* formPeer(const TCustomForm& form) { return dynamic_cast<FormPeer*>(form.peer()); }

/// Whether the control's widget can take the focus now: shown, enabled, and taking it.
bool canFocus(const TWinControl& control, bool byTab)
{
    const ControlPeer* p = ControlPeer::of(&control);
    if (!p || !p->widget()) return false;
    const QWidget* widget = p->widget();
    const QWidget* proxy = widget->focusProxy() ? widget->focusProxy() : widget;
    return widget->isVisibleTo(widget->window()) && widget->isEnabled() &&
           (proxy->focusPolicy() & (byTab ? Qt::TabFocus : Qt::ClickFocus));
}

/// The first control inside `parent`, in tab order, that takes the focus by Tab.
TWinControl* firstInTabOrder(const TWinControl& parent)
{
    std::vector<std::pair<std::int64_t, TWinControl*>> order;
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* c = dynamicAs<TWinControl>(parent.Controls(i)); c && c->Visible() && c->Enabled())
            order.emplace_back(c->value(props::TabOrder), c);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [tabOrder, c] : order) {
        if (c->ClassType().findRow(props::TabStop) && c->value(props::TabStop) && canFocus(*c, true)) return c;
        if (TWinControl* inside = firstInTabOrder(*c)) return inside;
    }
    return nullptr;
}

} // namespace

TWinControl* focusTarget(const TCustomForm& form)
{
    if (TWinControl* active = form.ActiveControl(); active && active != &form && canFocus(*active, false)) return active;
    return firstInTabOrder(form);
}

std::unique_ptr<ControlPeer> makeFormPeer(TCustomForm& form)
{
    return std::make_unique<FormPeer>(form, new FormWindow);
}

QWidget* realizeForm(TCustomForm& form)
{
    if (!form.peer()) {
        realize(form);
        for (int i = 0; i < form.ComponentCount(); ++i) {
            TComponent* component = form.Components(i);
            if (auto* timer = dynamicAs<TTimer>(component); timer && !timer->peer())
                timer->setPeer(std::make_unique<TimerPeer>(*timer));
            // A label usually comes before the control it gives the focus to, whose widget
            // did not exist yet when the label's was made: it is linked now.
            if (auto* label = dynamicAs<TCustomLabel>(component); label && label->peer() && label->value(props::FocusControl))
                label->peer()->propertyChanged(props::FocusControl);
        }
        // Each new widget asks to be polished. Polished once the window shows, each tells
        // its parent that its size may change, and Qt looks through every event still
        // waiting for each of those: among tens of thousands of widgets that is most of
        // the time. Polished while the window is hidden, they tell it nothing; but for
        // the usual few hundred widgets polishing them apart from showing costs more than
        // it saves.
        constexpr int ManyComponents = 4096;
        if (form.ComponentCount() > ManyComponents) QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    }
    return widgetOf(form);
}

QWidget* embedForm(TCustomForm& form, QWidget* host)
{
    realizeForm(form);
    formPeer(form)->embed(host);
    return widgetOf(form);
}

QWidget* clientWidgetOf(const TControl& control)
{
    const ControlPeer* peer = ControlPeer::of(&control);
    return peer ? peer->clientWidget() : nullptr;
}

void showForm(TCustomForm& form)
{
    realizeForm(form);
    formPeer(form)->show();
}

bool fitsPicture(QSize size)
{
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide &&
           static_cast<std::int64_t>(size.width()) * size.height() <= MaxPicturePixels;
}

void whileShownOffscreen(TCustomForm& form, const std::function<void()>& fn)
{
    QWidget* window = realizeForm(form);
    const bool shown = window->isVisible();
    if (!shown) {
        window->setAttribute(Qt::WA_DontShowOnScreen, true);
        window->show();
        formPeer(form)->giveFocus();
    }
    QCoreApplication::processEvents();
    fn();
    if (!shown) {
        window->hide();
        window->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
}

QImage grabForm(TCustomForm& form, QSize* windowSize)
{
    QWidget* window = realizeForm(form);
    // Showing the window makes its backing store: a window too large for a picture is
    // refused before.
    const auto fits = [&] {
        if (windowSize) *windowSize = window->size();
        return fitsPicture(window->size());
    };
    if (!fits()) return {};
    QImage image;
    whileShownOffscreen(form, [&] {
        if (!fits()) return;
        // A window whose frame leaves no client area (a skin of a small frame, stored as
        // a form's outer size) is pictured as a line of its background, not as nothing.
        if (window->size().isEmpty()) {
            image = QImage(window->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            image.fill(window->palette().color(QPalette::Window));
            return;
        }
        image = window->grab().toImage();
    });
    return image;
}

std::shared_ptr<pictures::PixelBudget> pictureBudgetOf(const TComponent& component)
{
    for (const TComponent* c = &component; c; c = c->Owner())
        if (auto* form = dynamicAs<TCustomForm>(c))
            if (FormPeer* peer = formPeer(*form)) return peer->pictureBudget();
    // Pictures of components without a shown form share one budget.
    static const auto unowned = std::make_shared<pictures::PixelBudget>();
    return unowned;
}

PictureShare::~PictureShare()
{
    if (m_budget) m_budget->giveBack(m_held);
}

pictures::PixelBudget* PictureShare::renew(const TComponent& component)
{
    if (m_budget) m_budget->giveBack(m_held);
    m_held = 0;
    m_budget = pictureBudgetOf(component);
    return m_budget.get();
}

QMenuBar* menuBarOf(const TCustomForm& form)
{
    FormPeer* peer = formPeer(form);
    return peer ? peer->menuBar() : nullptr;
}

QTimer* timerOf(const TTimer& timer)
{
    auto* peer = dynamic_cast<TimerPeer*>(timer.peer());
    return peer ? peer->timer() : nullptr;
}

} // namespace widgets
