// The peer of a placeholder: a framed box that says which component of which class it
// stands in for, with the components of its nested records inside; the record of an
// inline frame is a plain container of them.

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
    QString text;
    /// The record of an inline frame: a plain container of its controls.
    bool plain = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (plain) return;
        QPainter painter(this);
        const QColor fill = palette().color(QPalette::Window).darker(106);
        const QColor ink = contrasting(fill);
        painter.fillRect(rect(), fill);
        painter.setPen(QPen(ink, 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(ink);
        painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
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
        // The caption first, as the control would show it; then what stands in.
        QString text = toQString(placeholder.Name()) + QStringLiteral(": ") + toQString(placeholder.StandsFor());
        if (!placeholder.Caption().empty()) text = toQString(placeholder.Caption()) + QStringLiteral("\n") + text;
        m_box->text = text;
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
