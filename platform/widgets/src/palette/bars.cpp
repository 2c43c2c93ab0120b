// The widgets of the palette's bars.

#include "palettepeers.h"

#include <QProgressBar>
#include <QSlider>

namespace widgets::palette {

using namespace platform;
using namespace lenient;

namespace {

// Gives each of the palette's bars a peer that shows its control's values through Qt. The progress
// and track bars hand a Qt widget of their own to ControlPeer and then set that widget's `peer`
// pointer back to themselves. The status, tool, cool and control bars have no such widget: their
// paint reads the control's values afresh, so they keep no copy that could go stale. Grooves,
// grippers and bevels are all light and shadow lines side by side, and which of the two comes
// first decides whether a part looks raised or sunken. The factories at the end are the way in
// from outside.
class ProgressBarPeer : public ControlPeer {
public:
    ProgressBarPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QProgressBar>(home))
    {
        // The cast needs no check: the base was given exactly this type of widget a line above.
        auto* peered = static_cast<Peered<QProgressBar>*>(m_widget.data());
        peered->peer = this;
        m_bar = peered;
        m_bar->setTextVisible(false);
    }

protected:
    void applyAllOwn() override
    {
        // The range goes first, because QProgressBar ignores a value outside its current range:
        // with the default 0 to 100 still set, a Position of 150 would be lost.
        m_bar->setRange(m_control.value(pal::Min), m_control.value(pal::Max));
        m_bar->setValue(m_control.value(pal::Position));
        m_bar->setOrientation(m_control.value(pal::Orientation) == pal::pbVertical ? Qt::Vertical : Qt::Horizontal);
    }

private:
    QProgressBar* m_bar;
};

/// A track bar and an up-down control: a slider, or two arrow buttons.
class TrackBarPeer : public ControlPeer {
public:
    TrackBarPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QSlider>(home))
    {
        auto* slider = static_cast<Peered<QSlider>*>(m_widget.data());
        slider->peer = this;
        // A QSlider made without an orientation is vertical, so the horizontal case has to be set
        // as well.
        slider->setOrientation(control.value(pal::TrackOrientation) == pal::trVertical ? Qt::Vertical : Qt::Horizontal);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setValue(control.value(pal::Position));
    }
};

/// A status bar: its panels sunken side by side, or its simple text; a size grip.
class StatusBarPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        // The cast is unchecked, so the factory must be given a TStatusBar and no other control.
        const auto& bar = static_cast<TStatusBar&>(m_control);
        // The top two pixel rows stay free, as a gap between the bar and what lies above it.
        const QRect r = rect().adjusted(0, 2, 0, 0);
        painter.setPen(text());
        if (bar.value(pal::SimplePanel)) {
            painter.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, toQString(bar.value(pal::SimpleText)));
        } else {
            int x = 0;
            const int count = bar.Panels()->Count();
            // Panels that would start beyond the right edge are not drawn, so the loop ends early
            // however many there are. In a bar 300 wide with panels of 100, 50 and a last one, the
            // last gets 300 - 150 = 150; if the others already fill the bar it gets 0, not a
            // negative width.
            for (int i = 0; i < count && x <= r.right(); ++i) {
                const auto* panel = bar.Panels()->Items(i);
                // The last panel takes what is left.
                const int width = i + 1 == count ? std::max(0, r.width() - x) : limitedSide(panel->value(pal::PanelWidth));
                // The cell is two pixels narrower than the panel's share, which leaves a gap
                // before the next one, while `x` still moves on by the full width.
                const QRect cell(x, r.top(), width - 2, r.height());
                if (panel->value(pal::PanelBevel) == pal::pbLowered) drawEdge(painter, cell.adjusted(0, 0, -1, -1), EdgeShadow, EdgeLight);
                else if (panel->value(pal::PanelBevel) == pal::pbRaised) drawEdge(painter, cell.adjusted(0, 0, -1, -1), EdgeLight, EdgeShadow);
                // Set again for each panel, so that the text does not depend on the pen used for
                // the edges.
                painter.setPen(text());
                painter.drawText(cell.adjusted(3, 0, -3, 0), cellAlignment(panel->value(props::Alignment)), toQString(panel->value(pal::PanelText)));
                x += width;
            }
        }
        // The grip comes last and so lies over the last panel. Its three diagonals cut the corner
        // at distances 4, 8 and 12, each with a shadow line one pixel nearer the corner.
        if (bar.value(pal::SizeGrip)) {
            for (int i = 0; i < 3; ++i) {
                const int d = 4 + 4 * i;
                painter.setPen(EdgeLight);
                painter.drawLine(r.right() - d, r.bottom(), r.right(), r.bottom() - d);
                painter.setPen(EdgeShadow);
                painter.drawLine(r.right() - d + 1, r.bottom(), r.right(), r.bottom() - d + 1);
            }
        }
    }
};

class ToolBarPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        // The edge on the top, as a tool bar at the top of a window shows it.
        if (m_control.value(pal::EdgeBorders) & bit(pal::ebTop)) {
            painter.setPen(EdgeShadow);
            painter.drawLine(0, 0, rect().right(), 0);
            painter.setPen(EdgeLight);
            painter.drawLine(0, 1, rect().right(), 1);
        }
    }
};

/// A cool bar: its edges and, for each band, a gripper beside the band's control; the
/// controls keep their places.
class CoolBarPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const auto& bar = static_cast<TCoolBar&>(m_control);
        const std::uint32_t edges = m_control.value(pal::CoolEdgeBorders);
        const QRect r = rect();
        const auto line = [&painter](const QColor& color, QPoint a, QPoint b) {
            painter.setPen(color);
            painter.drawLine(a, b);
        };
        // The comma keeps both lines of an edge under the one `if`. Each edge is a groove two
        // pixels wide: shadow outside and light inside at the top and left, the other way round at
        // the bottom and right.
        if (edges & bit(pal::ebTop)) line(EdgeShadow, r.topLeft(), r.topRight()), line(EdgeLight, r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
        if (edges & bit(pal::ebLeft)) line(EdgeShadow, r.topLeft(), r.bottomLeft()), line(EdgeLight, r.topLeft() + QPoint(1, 0), r.bottomLeft() + QPoint(1, 0));
        if (edges & bit(pal::ebBottom)) line(EdgeShadow, r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1)), line(EdgeLight, r.bottomLeft(), r.bottomRight());
        if (edges & bit(pal::ebRight)) line(EdgeShadow, r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0)), line(EdgeLight, r.topRight(), r.bottomRight());
        for (int i = 0; i < bar.Bands()->Count(); ++i) {
            const auto* band = bar.Bands()->Items(i);
            const TControl* held = band->value(pal::BandControl);
            // A band may hold no control; it then has no place to draw a gripper at.
            if (!held || !band->value(props::Visible)) continue;
            // The gripper: two raised lines left of the control, its height.
            const int x = std::max(2, held->Left() - 9);
            // For a control at Left 20 the two lines start at 11 and 14. At Left 5 the limit above
            // gives 2 instead of -4, which keeps the gripper inside the bar.
            for (int k = 0; k < 2; ++k)
                drawEdge(painter, QRect(x + 3 * k, held->Top() + 1, 2, std::max(0, held->Height() - 2)), EdgeLight, EdgeShadow);
            if (m_control.value(pal::BandBorderStyle) == bsSingle)
                line(EdgeShadow, QPoint(0, held->Top() + held->Height() + 1), QPoint(r.right(), held->Top() + held->Height() + 1));
        }
    }
};

/// A control bar: its bevels, and a gripper left of each of its controls.
class ControlBarPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const int width = m_control.value(pal::BevelWidth);
        // drawBevel returns the rectangle in which the inner bevel is then drawn, so the outer one
        // must come first.
        QRect r = drawBevel(painter, rect(), m_control.value(pal::BarBevelOuter), width);
        drawBevel(painter, r, m_control.value(pal::BarBevelInner), width);
        // Gives null when the control can hold no others; the loop's condition tests for that.
        const auto* bar = dynamicAs<TWinControl>(&m_control);
        for (int i = 0; bar && i < bar->ControlCount(); ++i) {
            const TControl* c = bar->Controls(i);
            if (!c->value(props::Visible)) continue;
            // The band surrounds the control with 11 pixels on the left for the gripper and 2 on
            // the other sides: a control at (20, 5) of 100 x 22 gets a band at (9, 3) of 113 x 26.
            const QRect band(c->Left() - 11, c->Top() - 2, c->Width() + 13, c->Height() + 4);
            drawEdge(painter, band, EdgeLight, EdgeShadow);
            // In that example the gripper stands at (12, 6), 19 high. A control less than 3 pixels
            // high would make the height negative, hence the limit of 0.
            drawEdge(painter, QRect(band.left() + 3, band.top() + 3, 2, std::max(0, band.height() - 7)), EdgeLight, EdgeShadow);
        }
    }
};

} // namespace

std::unique_ptr<ControlPeer> progressBarPeer(TControl& control, QWidget* home) { return std::make_unique<ProgressBarPeer>(control, home); }
std::unique_ptr<ControlPeer> trackBarPeer(TControl& control, QWidget* home) { return std::make_unique<TrackBarPeer>(control, home); }
std::unique_ptr<ControlPeer> statusBarPeer(TControl& control, QWidget* home) { return std::make_unique<StatusBarPeer>(control, home); }
std::unique_ptr<ControlPeer> toolBarPeer(TControl& control, QWidget* home) { return std::make_unique<ToolBarPeer>(control, home); }
std::unique_ptr<ControlPeer> coolBarPeer(TControl& control, QWidget* home) { return std::make_unique<CoolBarPeer>(control, home); }
std::unique_ptr<ControlPeer> controlBarPeer(TControl& control, QWidget* home) { return std::make_unique<ControlBarPeer>(control, home); }

} // namespace widgets::palette
