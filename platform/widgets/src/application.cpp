#include "widgets/application.h"
#include "widgets/dialogs.h"
#include "widgets/widgets.h"

#include "peers.h"

#include "platform/forms/application.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

namespace widgets {

namespace {

/// Ends the message loop when the watched window closes.
class CloseWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->isAccepted()) QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Only the main form's closing ends the loop: Qt's own rule would also take the
    // closing of the file dialog, before the loop runs, as a request to quit.
    setQuitOnLastWindowClosed(false);
    // A control stored far larger than its window costs no more to paint than what shows.
    setStyle(makeVisibleStyle(style()));
    // Forms designed at another resolution are scaled to the screen's.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        platform::Screen()->SetPixelsPerInch(qRound(screen->logicalDotsPerInch()));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showLoopError(error);
        return true;
    }
}

bool runMessageLoop(platform::TApplication& application)
{
    platform::TCustomForm* form = application.MainForm();
    if (!form) return false;
    showForm(*form);
    CloseWatcher watcher;
    QWidget* window = widgetOf(*form);
    window->installEventFilter(&watcher);
    QApplication::exec();
    window->removeEventFilter(&watcher);
    return true;
}

void destroyApplicationComponents(platform::TApplication& application)
{
    QToolTip::hideText();
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
        popup->close();
    application.DestroyComponents();
}

} // namespace widgets
