// The peer of a placeholder: a framed box in the record's colour that shows the record's
// caption in its font, or, without a caption, which component of which class it stands
// in for; the components of its nested records lie inside. The record of an inline frame
// is a plain container of them.

#include "peers.h"

#include "lenient/placeholder.h"
#include "widgets/convert.h"

#include <QPainter>

namespace widgets {

using namespace platform;
using lenient::TPlaceholder;

namespace {

/// Black or white, whichever stands out more against `background`.
QColor contrasting(const QColor& background)
{
    // The perceived lightness: green weighs most, blue least.
    const int lightness = (299 * background.red() + 587 * background.green() + 114 * background.blue()) / 1000;
    return lightness >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

class PlaceholderWidget : public Peered<QWidget> {
public:
    using Peered<QWidget>::Peered;
    /// The caption, or else the "name: class" line.
    QString text;
    /// Whether the text is the caption, written in the record's font colour when the
    /// record has a font of its own.
    bool caption = false;
    /// The record of an inline frame: a plain container of its controls.
    bool plain = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (plain || !peer) return;
        QPainter painter(this);
        // A colour of the record's own is shown as it is; one taken from the parent is
        // shaded a little, to set the box apart.
        const bool ownColor = !peer->control().value(props::ParentColor);
        const bool ownFont = !peer->control().value(props::ParentFont);
        const QColor background = palette().color(QPalette::Window);
        const QColor fill = ownColor ? background : background.darker(106);
        const QColor ink = caption && ownFont ? palette().color(QPalette::WindowText) : contrasting(fill);
        painter.fillRect(rect(), fill);
        painter.setPen(QPen(contrasting(fill), 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // The whole box for the text, wrapped only where a line does not fit; never drawn
        // where a control inside would cover it.
        const QRect box = rect().adjusted(2, 1, -2, -1);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRect needed = painter.fontMetrics().boundingRect(box, flags, text);
        for (const QObject* child : children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && widget->isVisible() && widget->geometry().intersects(needed)) return;
        }
        painter.setPen(ink);
        painter.drawText(box, flags, text);
    }
};

class PlaceholderPeer : public ControlPeer {
public:
    PlaceholderPeer(TPlaceholder& control, PlaceholderWidget* widget) : ControlPeer(control, widget), m_box(widget)
    {
        widget->peer = this;
    }

protected:
    void applyText() override
    {
        const auto& placeholder = static_cast<const TPlaceholder&>(m_control);
        m_box->caption = !placeholder.Caption().empty();
        m_box->text = m_box->caption ? toQString(placeholder.Caption())
                                     : toQString(placeholder.Name()) + QStringLiteral(": ") + toQString(placeholder.StandsFor());
        m_box->plain = (placeholder.ComponentState() & csInline) != 0;
        m_box->update();
    }

private:
    PlaceholderWidget* m_box;
};

} // namespace

std::unique_ptr<ControlPeer> makePlaceholderPeer(TPlaceholder& placeholder, QWidget* home)
{
    return std::make_unique<PlaceholderPeer>(placeholder, new PlaceholderWidget(home));
}

} // namespace widgets
