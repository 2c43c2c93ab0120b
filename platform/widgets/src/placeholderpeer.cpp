// The peer of a placeholder: a framed box that says which component of which class it
// stands in for, with the components of its nested records inside.

#include "peers.h"

#include "lenient/placeholder.h"
#include "widgets/convert.h"

#include <QPainter>

namespace widgets {

using namespace platform;
using lenient::TPlaceholder;

namespace {

class PlaceholderWidget : public Peered<QWidget> {
public:
    using Peered<QWidget>::Peered;
    QString text;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette& colors = palette();
        painter.fillRect(rect(), colors.color(QPalette::Window).darker(106));
        painter.setPen(QPen(colors.color(QPalette::Mid), 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(colors.color(QPalette::Dark));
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
        QString text = toQString(placeholder.Name()) + QStringLiteral(": ") + toQString(placeholder.StandsFor());
        if (!placeholder.Caption().empty()) text += QStringLiteral("\n") + toQString(placeholder.Caption());
        m_box->text = text;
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
