#pragma once
// The canvas: the form drawn by the program's own widgets, inert, with the selection
// and its handles on top. A click selects (it never presses anything), a drag moves the
// selection within its parent or, on a handle, resizes it; the keys move, resize,
// select and delete. What changes is the document's components; the widgets follow them.

#include "document.h"

#include <QPointer>
#include <QColor>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace designer {

class Canvas : public QWidget {
public:
    /// The pixels around the form, and the height of the title bar drawn above it.
    static constexpr int Margin = 16;
    static constexpr int TitleHeight = 22;
    /// The side of a handle, and of the icon of a component that shows nothing.
    static constexpr int HandleSize = 6;
    static constexpr int IconSize = 28;
    /// The colour of the title bar: that of an active caption.
    static constexpr QRgb TitleColour = 0xFF99B4D1;

    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    /// Shows the document's form (none for null). The canvas keeps no component of an
    /// earlier document.
    void setDocument(Document* document);
    Document* document() const noexcept { return m_document; }

    /// The grid's spacing; 1 or less turns it off.
    int grid() const noexcept { return m_grid; }
    void setGrid(int grid) { m_grid = grid; }

    /// Arms the canvas with a class of the palette: the next click places a new component
    /// of it there (inside the container clicked, on the grid). Empty disarms it.
    void setPlacing(std::string className);
    const std::string& placing() const noexcept { return m_placing; }
    /// Told when a click placed the armed class, and the canvas is disarmed again.
    std::function<void()> onPlaced;

    /// Follows a change of the form or of the selection: its size, the handles.
    void refresh();

    /// Where the component is drawn, in the canvas's coordinates; empty for one not
    /// drawn.
    QRect rectOf(const TComponent& component) const;
    /// The component drawn at `point`: the innermost visible control there, a component
    /// that shows nothing by its icon, else the form; null outside the form.
    TComponent* componentAt(QPoint point) const;

    /// The container that a drag of the selection dropped at `point` puts it into: the
    /// innermost container there that takes controls, the selection and what lies inside
    /// it left out; the form outside every other.
    TWinControl* dropTarget(QPoint point) const;

    /// The handles of a selected component: left-top first, clockwise.
    enum Handle { NoHandle = -1, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Overlay;
    friend class Overlay;

    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);
    bool keyPressed(QKeyEvent* event);
    void paintSelection(QPainter& painter);
    QRect handleRect(QRect bounds, Handle handle) const;
    Handle handleAt(QPoint point) const;
    /// The client area's top-left corner of a windowed control, in canvas coordinates.
    QPoint clientOrigin(const TWinControl& control) const;
    /// The non-visual components shown as icons.
    std::vector<TComponent*> iconComponents() const;
    int gridFor(Qt::KeyboardModifiers modifiers) const;
    /// Ends a drag of the selection: into the container it was dropped on, or where it
    /// lies in its own parent.
    void dropped(QPoint at);
    /// Shows the hidden controls, as a designer shows them to be worked on.
    void showHidden();

    Document* m_document = nullptr;
    QPointer<QWidget> m_window;
    Overlay* m_overlay;
    int m_grid = DefaultGrid;
    std::string m_placing;

    // A gesture of the mouse.
    enum class Gesture { None, Press, Move, Resize, Band };
    Gesture m_gesture = Gesture::None;
    QPoint m_pressAt;
    TComponent* m_grabbed = nullptr;
    Handle m_handle = NoHandle;
    TWinControl* m_bandIn = nullptr;
    QRect m_band;
    std::vector<std::pair<TComponent*, Placement>> m_before;
};

} // namespace designer
