#pragma once
// What the commands that show a skin share: its form loaded as the program loads it (or
// leniently), inside a Qt application made for the command.

#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "widgets/application.h"

#include <QSize>
#include <QtGlobal>

#include <string>

namespace tool {

/// The skin's form, loaded as the program loads it and its buttons bound as the program
/// binds them, or with the liberties of a preview (each a line on standard error); null
/// after the error was reported.
platform::TForm* loadShownSkin(const char* command, const std::string& file, bool takeLiberties);

/// Whether a window of that size can be shown without a screen (it must fit a picture);
/// else says why on standard error, for `command`.
bool showable(const char* command, QSize size);

/// Runs `show` in a Qt application on the platform that the caller chose, or on
/// `platform` when the caller chose none; the skin's components go before the
/// application.
template <class Show>
int withApplication(const char* platform, Show show)
{
    if (platform && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", platform);
    int argc = 1;
    char name[] = "tarnwick-tool";
    char* argv[] = {name, nullptr};
    widgets::Application app(argc, argv);
    const int status = show();
    widgets::destroyApplicationComponents(*platform::Application());
    return status;
}

} // namespace tool
