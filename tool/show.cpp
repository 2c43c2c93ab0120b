// tarnwick-tool screenshot and preview: load a skin as the program does and show it, as
// a picture made without a display or as a window. With --lenient they show any skin
// that reads: the liberties taken go to standard error.

#include "commands.h"
#include "io.h"
#include "skinform.h"

#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "widgets/application.h"
#include "widgets/widgets.h"
#include "program/tarnwick.h"


#include <QImage>

#include <iostream>

namespace tool {

using namespace platform;

namespace {

/// The skin's form, loaded as the program loads it and its buttons bound as the program
/// binds them, or with the liberties of a preview; null after the error was reported.
TForm* loadSkin(const char* command, const std::string& file, bool takeLiberties)
{
    const lenient::LenientPolicy liberties([](const std::string& line) { std::cerr << "lenient: " << line << "\n"; });
    TForm* form = loadSkinForm(command, file, takeLiberties ? static_cast<const ReadPolicy&>(liberties) : ReadPolicy::strict());
    if (form) {
        Tarnwick::BindClick(form, u"Button1");
        Tarnwick::BindClick(form, u"Button2");
    }
    return form;
}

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
    widgets::destroyApplicationComponents(*Application());
    return status;
}

} // namespace

int runScreenshot(const ParsedArgs& parsed)
{
    const std::string output = parsed.value("-o");
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    if (output.empty() || output == "-") throw UsageError{"expects -o PNG"};
    applyCodePage("screenshot", parsed);
    // Without a display, and without asking for one, unless the caller chose a platform.
    return withApplication("offscreen", [&] {
        TForm* form = loadSkin("screenshot", parsed.positional[0], parsed.has("--lenient"));
        if (!form) return 1;
        QSize size;
        const QImage image = widgets::grabForm(*form, &size);
        if (image.isNull() && !size.isEmpty()) {
            std::cerr << "tarnwick-tool screenshot: the window is " << size.width() << " x " << size.height()
                      << " pixels; a picture is at most " << widgets::MaxPictureSide << " pixels a side and "
                      << widgets::MaxPicturePixels << " pixels in all\n";
            return 1;
        }
        if (image.isNull() || !image.save(QString::fromStdString(output), "PNG")) {
            std::cerr << "tarnwick-tool screenshot: cannot write " << output << "\n";
            return 1;
        }
        return 0;
    });
}

int runPreview(const ParsedArgs& parsed)
{
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    if (parsed.has("-o")) throw UsageError{"shows a window; 'screenshot' writes a picture"};
    applyCodePage("preview", parsed);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::cerr << "tarnwick-tool preview: no display; 'tarnwick-tool screenshot' writes a picture instead\n";
        return 1;
    }
    return withApplication(nullptr, [&] {
        TForm* form = loadSkin("preview", parsed.positional[0], parsed.has("--lenient"));
        if (!form) return 1;
        widgets::showForm(*form);
        widgets::runMessageLoop(*Application());
        return 0;
    });
}

} // namespace tool
