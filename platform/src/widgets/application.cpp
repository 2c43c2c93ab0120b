/*
 * Shows the main form and runs the Qt event loop for it, reporting exceptions from event handlers
 * so that the loop goes on.
 */
#include "platform/widgets/application.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/widgets.h"

#include <QToolTip>
#include <QWidget>

namespace widgets {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Qt does not support exceptions passing through its event loop, so they must stop here.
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
    QWidget* window = widgetOf(*form);
    window->setAttribute(Qt::WA_QuitOnClose, true);
    QApplication::exec();
    return true;
}

void destroyApplicationComponents(platform::TApplication& application)
{
    QToolTip::hideText();
    // Popups can be stacked, so the active one is asked for again after each close.
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
        popup->close();
    application.DestroyComponents();
}

} // namespace widgets
