// The widgets of the palette's graphic controls.

#include "palettepeers.h"

namespace widgets::palette {

using namespace platform;
using namespace lenient;

namespace {

// Two colours do the work: `first` goes to the line or frame nearer the top left, `second` to the
// one nearer the bottom right. Swapping them is the whole difference between a lowered and a
// raised bevel. Style and shape are read from the control at each paint, so no copy has to be kept
// in step.
class BevelPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const QRect r = rect();
        const bool lowered = m_control.value(pal::BevelStyle) == pal::bsLowered;
        const QColor first = lowered ? EdgeShadow : EdgeLight, second = lowered ? EdgeLight : EdgeShadow;
        switch (m_control.value(pal::BevelShape)) {
        case pal::bsBox: drawEdge(painter, r.adjusted(0, 0, -1, -1), first, second); break;
        // Two one-colour frames, the second a pixel right and down of the first, look like a
        // groove or a ridge. In a 50 by 20 widget the first runs from (0, 0) to (47, 17), the
        // second from (1, 1) to (48, 18) and over the first where they cross.
        case pal::bsFrame:
            drawEdge(painter, r.adjusted(0, 0, -2, -2), first, first);
            drawEdge(painter, r.adjusted(1, 1, -1, -1), second, second);
            break;
        case pal::bsTopLine:
            painter.setPen(first), painter.drawLine(r.left(), 0, r.right(), 0);
            painter.setPen(second), painter.drawLine(r.left(), 1, r.right(), 1);
            break;
        case pal::bsBottomLine:
            painter.setPen(first), painter.drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
            painter.setPen(second), painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            break;
        case pal::bsLeftLine:
            painter.setPen(first), painter.drawLine(0, r.top(), 0, r.bottom());
            painter.setPen(second), painter.drawLine(1, r.top(), 1, r.bottom());
            break;
        case pal::bsRightLine:
            painter.setPen(first), painter.drawLine(r.right() - 1, r.top(), r.right() - 1, r.bottom());
            painter.setPen(second), painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
            break;
        default: break;
        }
    }
};

class ShapePeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const auto& shape = static_cast<TShape&>(m_control);
        const QPalette& colors = m_painted->palette();
        // A pen no wider than the shape.
        const int penWidth = std::clamp(shape.Pen()->value(props::pen::Width), 1, std::max(1, std::min(rect().width(), rect().height())));
        painter.setPen(shape.Pen()->value(props::pen::Style) == psClear
                           ? QPen(Qt::NoPen)
                           : QPen(toQColor(shape.Pen()->value(props::pen::Color), colors), penWidth));
        painter.setBrush(shape.Brush()->value(props::brush::Style) == bsClear ? QBrush(Qt::NoBrush)
                                                                               : QBrush(toQColor(shape.Brush()->value(props::brush::Color), colors)));
        // A stroke is centred on its outline, so the outline moves in by half the pen's width to
        // keep the stroke inside the widget. A 50 by 30 widget with a pen of 4 gives a 46 by 26
        // rectangle at (2, 2).
        QRectF r = QRectF(rect()).adjusted(penWidth / 2.0, penWidth / 2.0, -penWidth / 2.0, -penWidth / 2.0);
        const auto type = shape.value(pal::ShapeType);
        // The three equal-sided shapes take the shorter side and stay centred: 46 by 26 at (2, 2)
        // becomes 26 by 26 at (12, 2).
        if (type == pal::stSquare || type == pal::stRoundSquare || type == pal::stCircle) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        if (type == pal::stEllipse || type == pal::stCircle) painter.drawEllipse(r);
        else if (type == pal::stRoundRect || type == pal::stRoundSquare) {
            const double radius = std::min(r.width(), r.height()) / 4;
            painter.drawRoundedRect(r, radius, radius);
        } else painter.drawRect(r);
    }
};

/// Paint boxes and splitters show what lies below them.
class EmptyPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter&) override {}
};

} // namespace

std::unique_ptr<ControlPeer> bevelPeer(TControl& control, QWidget* home) { return std::make_unique<BevelPeer>(control, home); }
// `paint` casts the control to `TShape` unchecked, so this maker may only be given a `TShape`.
std::unique_ptr<ControlPeer> shapePeer(TControl& control, QWidget* home) { return std::make_unique<ShapePeer>(control, home); }
// Makes the peer of two classes, so `EmptyPeer` must not rely on either one's own properties.
std::unique_ptr<ControlPeer> emptyPeer(TControl& control, QWidget* home) { return std::make_unique<EmptyPeer>(control, home); }

} // namespace widgets::palette
