/*
 * Shows a document's form with live widgets and turns mouse and key events into selections and
 * edits of its components. The overlay lies above the widgets and passes its events to pressed,
 * moved, released and keyPressed. A press picks the gesture and records the placements of what it
 * grabs; moves work from that record and the press point, and the release gives the record to the
 * document as the state before the change. Painting and hit testing both use rectOf. After a
 * change of the form or selection, refresh must run to update size, stacking and drawing.
 */
#include "canvas.h"

#include "widgets/widgets.h"

#include "lenient/palette.h"
#include "platform/text/ustring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace designer {

using namespace platform;

/// Lies over the form's widgets: takes every mouse event and key meant for them, so that
/// the form stays inert, and draws the selection on top.
class Canvas::Overlay : public QWidget {
public:
    explicit Overlay(Canvas* canvas) : QWidget(canvas), m_canvas(canvas)
    {
        setFocusPolicy(Qt::StrongFocus);
        // Without tracking, Qt sends moves only while a button is held, and the cursor could not
        // change over a handle.
        setMouseTracking(true);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName("canvas");
        setAccessibleName("Canvas");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_canvas->paintSelection(painter);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        setFocus(Qt::MouseFocusReason);
        m_canvas->pressed(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override { m_canvas->moved(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_canvas->released(event); }
    // QWidget's own handler would treat a double click as another press and start a gesture;
    // accepting it here prevents that.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        // A key that the canvas does not use goes to the base class, which lets it travel on to
        // the parent.
        if (!m_canvas->keyPressed(event)) QWidget::keyPressEvent(event);
    }
    /// Tab and Shift+Tab go through the components, not through the widgets.
    bool focusNextPrevChild(bool) override { return false; }

private:
    Canvas* m_canvas;
};

Canvas::Canvas(QWidget* parent) : QWidget(parent), m_overlay(new Overlay(this))
{
    setFocusProxy(m_overlay);
    // The backdrop is painted, not set in the canvas's palette: the form's widgets take
    // the palette of what holds them, and would show the backdrop's colour for the
    // form's own.
}

// Detaches the form's window while it is still a child, since QWidget's destructor would delete it
// along with the canvas. The overlay still exists at this point, as refresh requires.
Canvas::~Canvas() { setDocument(nullptr); }

void Canvas::setDocument(Document* document)
{
    // The old form's window goes with its form: it is no longer the canvas's.
    if (m_window) m_window->setParent(nullptr);
    m_window = nullptr;
    m_document = document;
    // m_before points at components of the old form, so it must not outlive the switch. m_grabbed
    // and m_bandIn may stay as they are: they are read only in a gesture whose press has set them
    // anew.
    m_gesture = Gesture::None;
    m_before.clear();
    if (document) {
        m_window = widgets::embedForm(document->form(), this);
        m_window->move(Margin, Margin + TitleHeight);
    }
    refresh();
}

void Canvas::refresh()
{
    // Margins on both sides plus the title bar: a window of 400 x 300 needs 432 x 354. With no
    // form this leaves 32 x 54.
    QSize size(2 * Margin, 2 * Margin + TitleHeight);
    if (m_window) {
        m_window->move(Margin, Margin + TitleHeight);
        size += m_window->size();
        // The icons of components that show nothing may lie beyond the form.
        for (TComponent* c : iconComponents()) size = size.expandedTo(QSize(rectOf(*c).right() + Margin, rectOf(*c).bottom() + Margin));
    }
    // A scroll area gives the canvas at least its viewport; on its own it takes its size.
    setMinimumSize(size);
    if (!parentWidget()) resize(size);
    updateGeometry();
    showHidden();
    // A window embedded after the overlay was made would be stacked above it and take the mouse
    // events itself.
    m_overlay->raise();
    m_overlay->update();
    update();
}

void Canvas::showHidden()
{
    if (!m_document) return;
    for (TComponent* c : creationOrder(m_document->form())) {
        const auto* control = dynamicAs<TControl>(c);
        // Left alone are controls that are visible already, those without a parent, and forms. The
        // loop below shows the widget and does not set the component's Visible, which belongs to
        // the document.
        if (!control || control->Visible() || !control->Parent() || dynamicAs<TCustomForm>(control)) continue;
        // A page shows when its tab is chosen, not by its Visible.
        if (control->ClassType().inheritsFrom(lenient::TTabSheet::classInfo())) continue;
        if (QWidget* widget = widgets::widgetOf(*control)) widget->setVisible(true);
    }
}

TWinControl* Canvas::dropTarget(QPoint point) const
{
    if (!m_document) return nullptr;
    // Walks up the holders, so a button on a selected panel counts as moving with it. The form is
    // excepted: were it to count when selected, everything on it would be left out.
    const auto moving = [this](const TComponent* c) {
        for (const TComponent* h = c; h; h = holderOf(*h))
            if (m_document->isSelected(h) && h != &m_document->form()) return true;
        return false;
    };
    // Goes down one container at a time, starting from the form. With the point on a button that
    // lies on a panel, the form yields the panel, the button takes no controls, and the panel is
    // returned.
    TWinControl* container = &m_document->form();
    for (;;) {
        TWinControl* inner = nullptr;
        // Later controls lie on top of earlier ones, so the search runs from the last to the
        // first.
        for (int i = container->ControlCount() - 1; i >= 0; --i) {
            TControl* c = container->Controls(i);
            const QWidget* widget = widgets::widgetOf(*c);
            if (moving(c) || !widget || !widget->isVisibleTo(m_window) || !rectOf(*c).contains(point)) continue;
            auto* win = dynamicAs<TWinControl>(c);
            if (win && acceptsControls(*win)) inner = win;
            // The topmost control under the point decides, even if it takes no controls: a
            // container hidden beneath it is not a target.
            break;
        }
        if (!inner) return container;
        container = inner;
    }
}

void Canvas::dropped(QPoint at)
{
    auto* grabbed = dynamicAs<TControl>(m_grabbed);
    TWinControl* target = dropTarget(at);
    // One shift between two client areas can serve the whole selection only if the components
    // share a parent. A component that is not a control makes this false as well.
    const bool sameParents = std::all_of(m_before.begin(), m_before.end(), [&](const auto& moved) {
        const auto* control = dynamicAs<TControl>(moved.first);
        return control && grabbed && control->Parent() == grabbed->Parent();
    });
    // Without a change of parent, the components already lie where the drag left them, and the
    // document needs just their earlier placements.
    if (!grabbed || !target || target == grabbed->Parent() || !sameParents) {
        m_document->placementsChanged(m_before);
        return;
    }
    // Where each lies on the canvas now, in the client area of the new parent; the
    // grabbed one on the grid there, the others at their distances to it.
    const QPoint shift = clientOrigin(*grabbed->Parent()) - clientOrigin(*target);
    const int grid = gridFor(QApplication::keyboardModifiers());
    const Placement now = placementOf(*grabbed);
    const int dx = snapped(now.left + shift.x(), grid) - now.left;
    const int dy = snapped(now.top + shift.y(), grid) - now.top;
    std::vector<std::pair<TComponent*, Placement>> placements;
    for (const auto& [c, before] : m_before) {
        Placement p = placementOf(*c);
        p.left += dx;
        p.top += dy;
        placements.emplace_back(c, p);
    }
    // Back where the drag found them: the step starts from there.
    for (const auto& [c, before] : m_before) place(*c, before);
    if (!m_document->reparentSelection(*target, placements)) {
        // A refusal comes before reparentSelection changes anything. Taking dx and dy off again
        // gives the positions at the end of the drag in the old parent, and the drop then counts
        // as a plain move.
        for (const auto& [c, p] : placements) place(*c, {p.left - dx, p.top - dy, p.width, p.height});
        m_document->placementsChanged(m_before);
    }
}

// The overlay has to cover the whole canvas, as clicks outside it would not reach the gestures.
void Canvas::resizeEvent(QResizeEvent*) { m_overlay->setGeometry(rect()); }

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x88, 0x90));
    if (!m_window || !m_document) return;
    // The title bar that a window of the form has above its client area.
    const QRect title(Margin, Margin, m_window->width(), TitleHeight);
    painter.fillRect(title, QColor::fromRgb(TitleColour));
    painter.setPen(Qt::black);
    painter.drawText(title.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdU16String(m_document->form().Caption()));
}

QPoint Canvas::clientOrigin(const TWinControl& control) const
{
    // mapTo needs the canvas to be an ancestor of the widget. A control without a client widget
    // gets the point where the form's client area is placed.
    const QWidget* client = widgets::clientWidgetOf(control);
    return client ? client->mapTo(this, QPoint(0, 0)) : QPoint(Margin, Margin + TitleHeight);
}

QRect Canvas::rectOf(const TComponent& component) const
{
    if (!m_document) return {};
    TForm& form = m_document->form();
    // For the form this is the client area, without the title bar painted above it. Negative sizes
    // are cut to 0.
    if (&component == &form) return QRect(clientOrigin(form), QSize(std::max(0, form.Width()), std::max(0, form.Height())));
    if (const auto* control = dynamicAs<TControl>(&component)) {
        const QWidget* widget = widgets::widgetOf(*control);
        if (!widget || !control->Parent()) return {};
        return QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
    }
    const Placement p = placementOf(component);
    // Other components have a position but no widget: with the client area at (16, 38), a
    // placement of (40, 24) puts the icon at (56, 62).
    return QRect(clientOrigin(form) + QPoint(p.left, p.top), QSize(IconSize, IconSize));
}

std::vector<TComponent*> Canvas::iconComponents() const
{
    std::vector<TComponent*> icons;
    if (!m_document) return icons;
    const TForm& form = m_document->form();
    for (int i = 0; i < form.ComponentCount(); ++i) {
        TComponent* c = form.Components(i);
        // The list serves painting, hit testing and the canvas's size, so a component left out
        // here has no icon in any of them.
        if (!dynamicAs<TControl>(c) && !c->GetParentComponent()) icons.push_back(c);
    }
    return icons;
}

TComponent* Canvas::componentAt(QPoint point) const
{
    if (!m_document) return nullptr;
    // Icons are tested before the form because they are painted over its widgets and may lie
    // outside its bounds. Later ones are painted on top, hence the reverse order.
    const std::vector<TComponent*> icons = iconComponents();
    for (auto it = icons.rbegin(); it != icons.rend(); ++it)
        if (rectOf(**it).contains(point)) return *it;
    TWinControl* container = &m_document->form();
    if (!rectOf(*container).contains(point)) return nullptr;
    for (;;) {
        TControl* found = nullptr;
        for (int i = container->ControlCount() - 1; i >= 0 && !found; --i) {
            TControl* c = container->Controls(i);
            const QWidget* widget = widgets::widgetOf(*c);
            if (widget && widget->isVisibleTo(m_window) && rectOf(*c).contains(point)) found = c;
        }
        if (!found) return container;
        // Unlike dropTarget, this goes into any windowed control, whether or not it accepts new
        // controls. Each pass is one level deeper, so the loop ends.
        auto* inner = dynamicAs<TWinControl>(found);
        if (!inner) return found;
        container = inner;
    }
}

QRect Canvas::handleRect(QRect bounds, Handle handle) const
{
    // Handle values index the two tables below: Right is 3, giving column 2 and row 1, the middle
    // of the right edge. QRect::right() is the last pixel inside, hence the + 1. For bounds at
    // (10, 10) of 100 x 50, that handle is centred on (110, 34) and its square starts at (107,
    // 31).
    const int xs[] = {bounds.left(), bounds.center().x(), bounds.right() + 1};
    const int ys[] = {bounds.top(), bounds.center().y(), bounds.bottom() + 1};
    static constexpr int column[] = {0, 1, 2, 2, 2, 1, 0, 0};
    static constexpr int row[] = {0, 0, 0, 1, 2, 2, 2, 1};
    const QPoint centre(xs[column[handle]], ys[row[handle]]);
    return QRect(centre - QPoint(HandleSize / 2, HandleSize / 2), QSize(HandleSize, HandleSize));
}

Canvas::Handle Canvas::handleAt(QPoint point) const
{
    // Only one component at a time is resized by its handles.
    if (!m_document || m_document->selection().size() != 1) return NoHandle;
    TComponent* c = m_document->current();
    if (!dynamicAs<TControl>(c)) return NoHandle;
    const QRect bounds = rectOf(*c);
    const bool isForm = c == &m_document->form();
    for (int h = TopLeft; h <= Left; ++h) {
        // The form keeps its top-left corner: it grows to the right and down.
        if (isForm && h != Right && h != BottomRight && h != Bottom) continue;
        // A margin of one pixel makes the 6 pixel handle easier to hit. Where handles of a small
        // control overlap, the first in the order of Handle wins.
        if (handleRect(bounds, Handle(h)).adjusted(-1, -1, 1, 1).contains(point)) return Handle(h);
    }
    return NoHandle;
}

void Canvas::paintSelection(QPainter& painter)
{
    if (!m_document) return;
    const QColor frame(0x20, 0x20, 0x20);
    for (TComponent* c : iconComponents()) {
        const QRect r = rectOf(*c);
        painter.fillRect(r, QColor(0xF4, 0xF4, 0xF0));
        painter.setPen(frame);
        // A one pixel pen draws the right and bottom lines just outside the rectangle it is given,
        // so the rectangle is made one pixel smaller.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        // The label is the class name without its leading T, cut to six characters: TTimer gives
        // "Timer", TImageList gives "ImageL".
        String name(c->ClassType().className());
        if (name.size() > 1 && name[0] == u'T') name.erase(0, 1);
        QFont font = painter.font();
        font.setPixelSize(9);
        painter.setFont(font);
        painter.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextWrapAnywhere,
                         QString::fromStdU16String(name.substr(0, 6)));
    }
    const bool several = m_document->selection().size() > 1;
    for (TComponent* c : m_document->selection()) {
        const QRect bounds = rectOf(*c);
        // A selected component that is not drawn has an empty rectangle and gets neither frame nor
        // handles.
        if (bounds.isNull()) continue;
        const bool isForm = c == &m_document->form();
        painter.setPen(QPen(QColor(0x30, 0x60, 0xC0), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bounds.adjusted(0, 0, -1, -1));
        for (int h = TopLeft; h <= Left; ++h) {
            if (isForm && h != Right && h != BottomRight && h != Bottom) continue;
            const QRect r = handleRect(bounds, Handle(h));
            // Several selected show grey handles: they move together but size alone.
            painter.fillRect(r, several ? QColor(0x90, 0x90, 0x90) : QColor(0x20, 0x50, 0xD0));
            painter.setPen(Qt::white);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    if (m_gesture == Gesture::Band) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A band dragged up or to the left has a negative size until it is normalized.
        painter.drawRect(m_band.normalized());
    }
}

// Alt switches the grid off. The modifiers are read at each event, so pressing Alt in the middle
// of a drag takes effect with the next move.
int Canvas::gridFor(Qt::KeyboardModifiers modifiers) const { return modifiers & Qt::AltModifier ? 1 : m_grid; }

void Canvas::setPlacing(std::string className)
{
    m_placing = std::move(className);
    m_overlay->setCursor(m_placing.empty() ? Qt::ArrowCursor : Qt::CrossCursor);
}

void Canvas::pressed(QMouseEvent* event)
{
    if (!m_document || event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    if (!m_placing.empty()) {
        TComponent* hit = componentAt(at);
        // A click outside the form and its icons places nothing and leaves the class armed.
        if (!hit) return;
        // The innermost container under the click takes a new control.
        TWinControl* container = &m_document->form();
        for (TComponent* c = hit; c; c = holderOf(*c))
            if (auto* win = dynamicAs<TWinControl>(c); win && acceptsControls(*win)) {
                container = win;
                break;
            }
        const PaletteEntry* entry = paletteEntry(m_placing);
        // A palette entry with a width is placed as a control, relative to its container. Anything
        // else is placed relative to the form, the origin from which rectOf draws icons.
        const bool control = entry && entry->width > 0;
        const QPoint inside = at - clientOrigin(control ? *container : m_document->form());
        const int grid = gridFor(event->modifiers());
        m_document->addComponent(m_placing, container, {snapped(inside.x(), grid), snapped(inside.y(), grid), 0, 0});
        m_gesture = Gesture::None;
        // Disarmed before the call, so that the listener finds placing() empty.
        setPlacing({});
        if (onPlaced) onPlaced();
        return;
    }
    m_pressAt = at;
    m_before.clear();
    // Handles come before components because they reach beyond the bounds, where componentAt would
    // find whatever lies next to the selected control.
    if (const Handle handle = handleAt(at); handle != NoHandle) {
        m_gesture = Gesture::Resize;
        m_handle = handle;
        m_grabbed = m_document->current();
        m_before.emplace_back(m_grabbed, placementOf(*m_grabbed));
        return;
    }
    TComponent* hit = componentAt(at);
    if (!hit) {
        m_gesture = Gesture::None;
        return;
    }
    TForm& form = m_document->form();
    if (event->modifiers() & Qt::ShiftModifier) {
        if (hit != &form) m_document->toggle(hit);
        m_gesture = Gesture::None;
        return;
    }
    // A drag on the form, or with Ctrl on another container, draws a band that selects
    // the controls it touches inside that container.
    auto* container = dynamicAs<TWinControl>(hit);
    if (container && (hit == &form || (event->modifiers() & Qt::ControlModifier))) {
        // Selected at once, so a band that catches nothing leaves the container selected.
        m_document->select(hit);
        m_gesture = Gesture::Band;
        m_bandIn = container;
        m_band = QRect(at, at);
        return;
    }
    // Pressing a component that is already selected keeps the whole selection, so that several can
    // be dragged together.
    if (!m_document->isSelected(hit)) m_document->select(hit);
    m_gesture = Gesture::Press;
    m_grabbed = hit;
    // The form is not moved by a drag. If nothing else is recorded, moved() does not turn the
    // press into a drag.
    for (TComponent* c : m_document->selection())
        if (c != &form) m_before.emplace_back(c, placementOf(*c));
}

void Canvas::moved(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_gesture == Gesture::None) {
        // The cursor tells what a press would do.
        static const Qt::CursorShape shapes[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                                 Qt::SizeHorCursor,  Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                 Qt::SizeBDiagCursor, Qt::SizeHorCursor};
        const Handle handle = handleAt(at);
        // The shapes stand in the order of Handle, so the handle is the index.
        m_overlay->setCursor(handle == NoHandle ? Qt::ArrowCursor : shapes[handle]);
        return;
    }
    const QPoint delta = at - m_pressAt;
    const int grid = gridFor(event->modifiers());
    if (m_gesture == Gesture::Band) {
        m_band = QRect(m_pressAt, at);
        m_overlay->update();
        return;
    }
    if (m_gesture == Gesture::Press) {
        // A click that wanders a pixel or two is still a click.
        constexpr int DragThreshold = 4;
        // The length is the sum of both distances: (2, 1) gives 3 and stays a click, (2, 2) gives
        // 4 and starts the drag.
        if (delta.manhattanLength() < DragThreshold || m_before.empty()) return;
        m_gesture = Gesture::Move;
    }
    if (m_gesture == Gesture::Move) {
        // The grabbed component lands on the grid; the others keep their distances to it.
        Placement grabbed;
        for (const auto& [c, p] : m_before)
            if (c == m_grabbed) grabbed = p;
        // Counted from the recorded placement, so rounding does not add up from move to move. If
        // left 13 dragged by 10 snaps to 24, dx is 11, and another component at left 30 goes to
        // 41.
        const int dx = snapped(grabbed.left + delta.x(), grid) - grabbed.left;
        const int dy = snapped(grabbed.top + delta.y(), grid) - grabbed.top;
        for (const auto& [c, p] : m_before) place(*c, {p.left + dx, p.top + dy, p.width, p.height});
    } else if (m_gesture == Gesture::Resize) {
        Placement p = m_before.front().second;
        // The edges opposite the handle stay where they were when the press came.
        const int right = p.left + p.width, bottom = p.top + p.height;
        const bool left = m_handle == TopLeft || m_handle == Left || m_handle == BottomLeft;
        const bool top = m_handle == TopLeft || m_handle == Top || m_handle == TopRight;
        const bool rightEdge = m_handle == TopRight || m_handle == Right || m_handle == BottomRight;
        const bool bottomEdge = m_handle == BottomLeft || m_handle == Bottom || m_handle == BottomRight;
        // The left edge stops at the right one, so the width cannot fall below 0. With left 20 and
        // width 50 the right edge is 70; a left edge snapped to 32 leaves a width of 38.
        if (left) p.left = std::min(snapped(p.left + delta.x(), grid), right);
        if (top) p.top = std::min(snapped(p.top + delta.y(), grid), bottom);
        // The edge lands on the grid, not the width: with left 20 and the right edge snapped to
        // 80, the width is 60.
        p.width = rightEdge ? std::max(0, snapped(right + delta.x(), grid) - p.left) : right - p.left;
        p.height = bottomEdge ? std::max(0, snapped(bottom + delta.y(), grid) - p.top) : bottom - p.top;
        place(*m_grabbed, p);
    }
    refresh();
}

void Canvas::released(QMouseEvent* event)
{
    if (!m_document || event->button() != Qt::LeftButton) return;
    const Gesture gesture = m_gesture;
    m_gesture = Gesture::None;
    if (gesture == Gesture::Move) {
        dropped(event->position().toPoint());
    } else if (gesture == Gesture::Resize) {
        // The components already have their new placements; the document gets the old ones.
        m_document->placementsChanged(m_before);
    } else if (gesture == Gesture::Band) {
        std::vector<TComponent*> inside;
        const QRect band = m_band.normalized();
        for (int i = 0; i < m_bandIn->ControlCount(); ++i) {
            TControl* c = m_bandIn->Controls(i);
            const QWidget* widget = widgets::widgetOf(*c);
            // Touching the band is enough. Only the direct children of the container are tried,
            // not what lies inside them.
            if (widget && widget->isVisibleTo(m_window) && band.intersects(rectOf(*c))) inside.push_back(c);
        }
        if (!inside.empty()) m_document->setSelection(inside);
    }
    m_before.clear();
    refresh();
}

bool Canvas::keyPressed(QKeyEvent* event)
{
    if (!m_document) return false;
    // Other flags, such as the one for the numeric keypad, are masked out because the modifiers
    // are compared for equality below.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Tab: m_document->selectNext(true); return true;
    case Qt::Key_Backtab: m_document->selectNext(false); return true;
    case Qt::Key_Escape:
        // Escape first takes back a class picked from the palette.
        if (!m_placing.empty()) {
            setPlacing({});
            // The listener is also told when Escape disarms the canvas, though nothing was placed.
            if (onPlaced) onPlaced();
        } else {
            m_document->selectHolder();
        }
        return true;
    case Qt::Key_Delete: m_document->deleteSelection(); return true;
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return false;
    }
    // Ctrl moves by one pixel, Ctrl+Shift by the grid, or by one pixel where the grid is off, and
    // Shift resizes by one. Arrows with no modifier, or with Alt, are left to the caller.
    if (mods == Qt::ControlModifier) m_document->moveSelection(dx, dy);
    else if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) m_document->moveSelection(dx * std::max(1, m_grid), dy * std::max(1, m_grid));
    else if (mods == Qt::ShiftModifier) m_document->resizeSelection(dx, dy);
    else return false;
    return true;
}

} // namespace designer
