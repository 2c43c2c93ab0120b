#include "widgets/shown.h"

#include "peers.h"

#include "widgets/convert.h"
#include "widgets/widgets.h"

#include "platform/forms/forms.h"
#include "platform/menus/menus.h"
#include "platform/stdctrls/stdctrls.h"

#include <QAction>
#include <QFontInfo>
#include <QMenuBar>

namespace widgets {

using namespace platform;

namespace {

QString nameOf(const TComponent& component) { return toQString(component.Name()); }

/// The font, colours and state that a widget shows.
void takeLook(ShownItem& item, const QWidget& widget, bool enabled)
{
    const QFont font = widget.font();
    const QFontInfo info(font);
    item.font = {info.family(), info.pixelSize(), info.bold(), info.italic(), font.underline(), font.strikeOut()};
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    item.color = widget.palette().color(group, widget.backgroundRole());
    item.textColor = widget.palette().color(group, widget.foregroundRole());
}

class Describer {
public:
    Describer(ShownForm& out, const QWidget* client) : m_out(out), m_client(client) {}

    /// A menu item: in the bar when `inBar`, else in a menu that is closed; it shows the
    /// bar's font and colours either way.
    void menuItem(const TMenuItem& item, const QString& holderPath, const QMenuBar* bar, bool inBar)
    {
        ShownItem shown;
        shown.path = holderPath + u'.' + nameOf(item);
        shown.className = toQString(item.ClassName());
        shown.text = toQString(item.Caption());
        shown.enabled = item.Enabled();
        QAction* action = actionOf(item);
        // Only the items of the bar itself are shown before a menu opens.
        if (inBar && bar && action && bar->actions().contains(action) && action->isVisible() && bar->isVisible()) {
            const QRect r = bar->actionGeometry(action);
            shown.bounds = QRect(bar->mapTo(m_client->window(), r.topLeft()) - m_client->mapTo(m_client->window(), QPoint()), r.size());
            shown.visible = true;
        }
        if (bar) takeLook(shown, *bar, bar->isEnabled());
        m_out.items.push_back(shown);
        for (int i = 0; i < item.Count(); ++i) menuItem(*item.Items(i), shown.path, bar, false);
    }

    void control(const TControl& control, const QString& parentPath)
    {
        ShownItem shown;
        shown.path = parentPath + u'.' + nameOf(control);
        shown.className = toQString(control.ClassName());
        shown.visible = control.Visible();
        shown.enabled = control.Enabled();
        shown.text = toQString(control.ClassType().findRow(props::Text) ? control.value(props::Text) : control.Caption());
        if (const ControlPeer* peer = ControlPeer::of(&control); peer && peer->widget()) {
            const QWidget* widget = peer->widget();
            // The size that the values give: the widget reaches no farther than a window
            // shows.
            shown.bounds = QRect(widget->mapTo(m_client, QPoint()), toQRect(limitedBounds(control)).size());
            shown.visible = widget->isVisibleTo(m_client->window());
            shown.enabled = peer->showsEnabled();
            takeLook(shown, *widget, shown.enabled);
            m_widgets.emplace_back(m_out.items.size(), widget);
        }
        m_out.items.push_back(shown);
        if (auto* win = dynamicAs<TWinControl>(&control))
            for (int i = 0; i < win->ControlCount(); ++i) this->control(*win->Controls(i), shown.path);
    }

    /// Marks the control that holds the focus widget: the last one, depth-first, whose
    /// widget is it or holds it (an edit's inner widget, say).
    void markFocus(const QWidget* focus)
    {
        if (!focus) return;
        for (auto it = m_widgets.rbegin(); it != m_widgets.rend(); ++it)
            if (it->second == focus || it->second->isAncestorOf(focus)) {
                m_out.items[it->first].focus = true;
                return;
            }
    }

private:
    ShownForm& m_out;
    const QWidget* m_client;
    std::vector<std::pair<std::size_t, const QWidget*>> m_widgets;
};

QString stateName(TWindowState state)
{
    switch (state) {
    case wsMinimized: return QStringLiteral("minimized");
    case wsMaximized: return QStringLiteral("maximized");
    default: return QStringLiteral("normal");
    }
}

} // namespace

ShownForm describeShownForm(TCustomForm& form)
{
    ShownForm out;
    const ControlPeer* peer = ControlPeer::of(&form);
    if (!peer || !peer->widget()) return out;
    const QWidget* window = peer->widget();
    const QWidget* client = peer->clientWidget();
    // The visible part of the client area: the scroll area's viewport.
    const QSize clientSize = client->parentWidget() ? client->parentWidget()->size() : client->size();
    const FrameSize frame = form.frame();
    out.window = {window->windowTitle(), clientSize, clientSize.grownBy(QMargins(0, frame.height, frame.width, 0)),
                  stateName(form.WindowState())};
    Describer describer(out, client);
    const QString path = nameOf(form);
    if (const TMainMenu* menu = form.Menu(); menu && menu->Items()) {
        const QString menuPath = path + u'.' + nameOf(*menu);
        for (int i = 0; i < menu->Items()->Count(); ++i) describer.menuItem(*menu->Items()->Items(i), menuPath, menuBarOf(form), true);
    }
    for (int i = 0; i < form.ControlCount(); ++i) describer.control(*form.Controls(i), path);
    describer.markFocus(window->focusWidget());
    return out;
}

} // namespace widgets
