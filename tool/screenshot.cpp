// tarnwick-tool screenshot: loads a skin as the program does and writes a picture of its
// window as it would appear on screen, made without a display.

#include "commands.h"
#include "io.h"

#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/rtl/files.h"
#include "platform/widgets/application.h"
#include "platform/widgets/widgets.h"
#include "program/ombrelu.h"

#include "formfile/exception.h"

#include <QImage>

#include <iostream>

namespace tool {

using namespace platform;

int runScreenshot(const Args& args)
{
    const OutputArgs parsed = parseOutputArgs(args);
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    if (parsed.output.empty() || parsed.output == "-") throw UsageError{"expects -o PNG"};
    const String path = fromUtf8(parsed.positional[0]);
    // The loader is silent about a missing file; the tool is not.
    if (!FileExists(path)) {
        std::cerr << "tarnwick-tool screenshot: " << parsed.positional[0] << ": no such file\n";
        return 1;
    }
    // Without a display, and without asking for one, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tarnwick-tool";
    char* argv[] = {name, nullptr};
    widgets::Application app(argc, argv);
    TForm* form = Application()->CreateForm<TForm>();
    try {
        OmbrelU::LoadComponentFromBinFile(form, path);
    } catch (const formfile::Exception& e) {
        std::cerr << e.className() << ": " << e.message() << "\n";
        widgets::destroyApplicationComponents(*Application());
        return 1;
    }
    const QImage image = widgets::grabForm(*form);
    widgets::destroyApplicationComponents(*Application());
    if (image.isNull() || !image.save(QString::fromStdString(parsed.output), "PNG")) {
        std::cerr << "tarnwick-tool screenshot: cannot write " << parsed.output << "\n";
        return 1;
    }
    return 0;
}

} // namespace tool
