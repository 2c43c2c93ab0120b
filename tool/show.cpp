// tarnwick-tool screenshot and preview: load a skin as the program does and show it, as
// a picture made without a display or as a window. With --lenient they show any skin
// that reads: the liberties taken go to standard error.

#include "commands.h"
#include "io.h"
#include "skinform.h"

#include "platform/controls/placeholder.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/widgets/application.h"
#include "platform/widgets/widgets.h"
#include "program/tarnwick.h"


#include <QImage>

#include <iostream>

namespace tool {

using namespace platform;

namespace {

void reportLiberty(void*, const std::string& line) { std::cerr << "lenient: " << line << "\n"; }

TComponent* makePlaceholder(void*, TComponent* owner, const std::string& className)
{
    return new TPlaceholder(owner, fromUtf8(className));
}

/// The skin's form, loaded as the program loads it and its buttons bound as the program
/// binds them, or with the liberties of a preview; null after the error was reported.
TForm* loadSkin(const char* command, const std::string& file, bool lenient)
{
    TForm* form = loadSkinForm(command, file, lenient ? ReadLiberties{reportLiberty, nullptr, makePlaceholder} : ReadLiberties{});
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

int runScreenshot(const Args& args)
{
    const OutputArgs parsed = parseOutputArgs(args, {"--lenient"});
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    if (parsed.output.empty() || parsed.output == "-") throw UsageError{"expects -o PNG"};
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
        if (image.isNull() || !image.save(QString::fromStdString(parsed.output), "PNG")) {
            std::cerr << "tarnwick-tool screenshot: cannot write " << parsed.output << "\n";
            return 1;
        }
        return 0;
    });
}

int runPreview(const Args& args)
{
    const OutputArgs parsed = parseOutputArgs(args, {"--lenient"});
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    if (!parsed.output.empty()) throw UsageError{"shows a window; 'screenshot' writes a picture"};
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
