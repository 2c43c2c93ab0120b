#pragma once
// The Qt application of a program that shows skins, and the message loop.

#include "platform/forms/application.h"

#include <QApplication>

namespace widgets {

/// A QApplication whose event dispatch shows an exception raised while an event is
/// handled in the message-loop error report; the loop then goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

/// Shows the application's main form and handles events until it is closed; false when
/// there is no main form to show.
bool runMessageLoop(platform::TApplication& application);

/// Destroys every component that the application owns (the main form and with it the
/// whole skin), the last created first.
void destroyApplicationComponents(platform::TApplication& application);

} // namespace widgets
