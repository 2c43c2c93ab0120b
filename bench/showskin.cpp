/*
 * Lays out a grid of controls as plain data, builds a Qt window from that data, and waits for the
 * first paint of a given window. The skin is written from the same list, so both windows agree on
 * places and texts. The waiting needs a running application object, since it listens to events
 * through a filter on that object, set before the window is shown.
 */
#include "showskin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace bench {

namespace {

constexpr int Columns = 8;

/// Notes the first paint event of a widget in the window. It watches every widget, not
/// only the window: Qt sends the window none where its children cover it wholly.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(const QWidget* window) : m_window(window) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application sees the events of every object in its thread, so the type
        // is checked before the cast, and paints in other windows are passed over.
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window)
            painted = true;
        // The base returns false, so the event still reaches its widget; the flag is set just
        // before the painting, not after it.
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget* m_window;
};

} // namespace

std::vector<ShownControl> showControls(int count)
{
    std::vector<ShownControl> controls;
    controls.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Index 10 falls in column 2 of row 1: left is 8 + 2 * 98 = 204 and top is 8 + 30 = 38.
        // Since 10 % 3 is 1 it is a label, Label11, with its top at 44.
        const int left = 8 + (i % Columns) * 98;
        const int top = 8 + (i / Columns) * 30;
        const std::string n = std::to_string(i + 1);
        switch (i % 3) {
        case 0: controls.push_back({ShownControl::Button, "Button" + n, left, top, 90, 25, "Button" + n}); break;
        // The offsets centre the lower controls on a button's 25 pixels: 6 + 13 + 6 for a label, 2
        // + 21 + 2 for an edit.
        case 1: controls.push_back({ShownControl::Label, "Label" + n, left, top + 6, 90, 13, "Label" + n}); break;
        default: controls.push_back({ShownControl::Edit, "Edit" + n, left, top + 2, 90, 21, "Edit" + n}); break;
        }
    }
    return controls;
}

QWidget* buildFloorWindow(const std::vector<ShownControl>& controls)
{
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Showing %1 controls").arg(controls.size()));
    window->resize(ShowFormWidth, ShowFormHeight);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(ShowFontPixels);
    window->setFont(font);
    for (const ShownControl& c : controls) {
        const QString text = QString::fromStdString(c.text);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ShownControl::Button: widget = new QPushButton(text, window); break;
        case ShownControl::Label: widget = new QLabel(text, window); break;
        case ShownControl::Edit: widget = new QLineEdit(text, window); break;
        }
        // The window is each widget's parent and deletes it, so the caller has only the window to
        // delete.
        widget->setGeometry(c.left, c.top, c.width, c.height);
    }
    return window;
}

void showUntilPainted(QWidget* window, const std::function<void()>& show)
{
    PaintWatcher watcher(window);
    // Installed before the window is shown, because a paint may arrive during the call itself; the
    // loop then has nothing to wait for.
    QCoreApplication::instance()->installEventFilter(&watcher);
    show();
    while (!watcher.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::instance()->removeEventFilter(&watcher);
}

void reportFirstFrame(QWidget* window, const std::function<void()>& show)
{
    showUntilPainted(window, show);
    // The time is taken before the printing, so that output adds nothing to it.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first-frame %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
}

} // namespace bench
