// tarnwick-tool screenshot and preview: load a skin as the program does and show it, as
// a picture made without a display or as a window. With --lenient they show any skin
// that reads: the liberties taken go to standard error.

#include "commands.h"
#include "io.h"
#include "showing.h"
#include "skinform.h"

#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "widgets/application.h"
#include "widgets/shown.h"
#include "widgets/widgets.h"
#include "program/tarnwick.h"

#include <QImage>
#include <QWidget>

#include <iostream>
#include <sstream>

namespace tool {

using namespace platform;

TForm* loadShownSkin(const char* command, const std::string& file, bool takeLiberties)
{
    // Built in both modes but handed to the loader only when liberties are taken; each line it
    // reports goes to standard error, which keeps standard output for the command's own result.
    const lenient::LenientPolicy liberties([](const std::string& line) { std::cerr << "lenient: " << line << "\n"; });
    TForm* form = loadSkinForm(command, file, takeLiberties ? static_cast<const ReadPolicy&>(liberties) : ReadPolicy::strict());
    // A load that failed has already been reported and gives null, so both this step and the
    // binding below are skipped for it.
    if (form && takeLiberties) lenient::finishPreview(liberties, *form);
    if (form) {
        // Bound after the preview is finished, in strict and lenient mode alike, so the commands
        // that show a skin all work on a form in the same state.
        Tarnwick::BindClick(form, u"Button1");
        Tarnwick::BindClick(form, u"Button2");
    }
    return form;
}

bool showable(const char* command, QSize size)
{
    if (widgets::fitsPicture(size)) return true;
    // Both limits are named because either can be the one exceeded: a long, thin window may break
    // the side limit while its pixel total is still small.
    std::cerr << "tarnwick-tool " << command << ": the window is " << size.width() << " x " << size.height()
              << " pixels; a picture is at most " << widgets::MaxPictureSide << " pixels a side and "
              << widgets::MaxPicturePixels << " pixels in all\n";
    return false;
}

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }
// HexRgb writes # and six digits and leaves the alpha out, so opaque red and half-transparent red
// both come out as #ff0000.
std::string hex(const QColor& color) { return utf8(color.name(QColor::HexRgb)); }

/// The window's line: `window "Title" CLIENT_W CLIENT_H OUTER_W OUTER_H STATE`, or its
/// JSON object.
std::string windowLine(const widgets::ShownWindow& w, bool json)
{
    // The title goes through jsonString in both forms, which also supplies its quotes; the state
    // is quoted in JSON only and stands as a bare word in the text line.
    std::ostringstream out;
    if (json)
        out << "{\"window\":true,\"title\":" << jsonString(utf8(w.title)) << ",\"clientWidth\":" << w.client.width()
            << ",\"clientHeight\":" << w.client.height() << ",\"width\":" << w.outer.width()
            << ",\"height\":" << w.outer.height() << ",\"state\":" << jsonString(utf8(w.state)) << "}";
    else
        out << "window " << jsonString(utf8(w.title)) << " " << w.client.width() << " " << w.client.height() << " "
            << w.outer.width() << " " << w.outer.height() << " " << utf8(w.state);
    return out.str();
}

/// A control's or menu item's line: `PATH CLASS X Y W H visible|hidden enabled|disabled
/// [focus] "FAMILY" PIXELS [bold] [italic] [underline] [strikeout] #TEXT #BACKGROUND
/// "TEXT"`, or its JSON object.
std::string itemLine(const widgets::ShownItem& item, bool json)
{
    const auto& f = item.font;
    const QRect& r = item.bounds;
    std::ostringstream out;
    if (json) {
        // JSON needs the bare words true and false, where the stream would print a bool as 1 or 0.
        const auto flag = [](bool b) { return b ? "true" : "false"; };
        out << "{\"path\":" << jsonString(utf8(item.path)) << ",\"class\":" << jsonString(utf8(item.className))
            << ",\"x\":" << r.x() << ",\"y\":" << r.y() << ",\"width\":" << r.width() << ",\"height\":" << r.height()
            << ",\"visible\":" << flag(item.visible) << ",\"enabled\":" << flag(item.enabled)
            << ",\"focus\":" << flag(item.focus) << ",\"font\":{\"family\":" << jsonString(utf8(f.family))
            << ",\"pixelSize\":" << f.pixelSize << ",\"bold\":" << flag(f.bold) << ",\"italic\":" << flag(f.italic)
            << ",\"underline\":" << flag(f.underline) << ",\"strikeout\":" << flag(f.strikeout) << "}"
            << ",\"color\":" << jsonString(hex(item.color)) << ",\"textColor\":" << jsonString(hex(item.textColor))
            << ",\"text\":" << jsonString(utf8(item.text)) << "}";
        return out.str();
    }
    // A font or focus flag that is off leaves no word behind, so the number of fields varies from
    // line to line. A bold 12 pixel font with black text on white ends in: 12 bold #000000 #ffffff
    // "OK". The text colour comes before the background here, while the JSON object has the
    // background first, under the key color.
    out << utf8(item.path) << " " << utf8(item.className) << " " << r.x() << " " << r.y() << " " << r.width() << " "
        << r.height() << (item.visible ? " visible" : " hidden") << (item.enabled ? " enabled" : " disabled")
        << (item.focus ? " focus" : "") << " " << jsonString(utf8(f.family)) << " " << f.pixelSize
        << (f.bold ? " bold" : "") << (f.italic ? " italic" : "") << (f.underline ? " underline" : "")
        << (f.strikeout ? " strikeout" : "") << " " << hex(item.textColor) << " " << hex(item.color) << " "
        << jsonString(utf8(item.text));
    return out.str();
}

} // namespace

// Usage and code page are settled before the Qt application exists; the rest runs inside it, and a
// return in the lambda becomes the exit status once the skin's components are destroyed.
int runLayout(const ParsedArgs& parsed)
{
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    // Any other value of the option, or none, gives the text lines.
    const bool json = parsed.value("--format") == "json";
    applyCodePage("layout", parsed);
    // Shown as screenshot shows it: without a display unless the caller chose a platform.
    return withApplication("offscreen", [&] {
        TForm* form = loadShownSkin("layout", parsed.positional[0], parsed.has("--lenient"));
        if (!form) return 1;
        // The form is realized first because its size is known only from the resulting widget; a
        // window too large for a picture is turned away here, before it is shown.
        if (!showable("layout", widgets::realizeForm(*form)->size())) return 1;
        widgets::ShownForm shown;
        // The description is taken inside the callback, while the form is shown, and kept in a
        // variable outside it, so that printing can wait until the callback is over.
        widgets::whileShownOffscreen(*form, [&] { shown = widgets::describeShownForm(*form); });
        std::cout << windowLine(shown.window, json) << "\n";
        for (const auto& item : shown.items) std::cout << itemLine(item, json) << "\n";
        return 0;
    });
}

int runScreenshot(const ParsedArgs& parsed)
{
    const std::string output = parsed.value("-o");
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    // The picture goes to a named file only; a lone dash would otherwise be taken by the save
    // below as a file name.
    if (output.empty() || output == "-") throw UsageError{"expects -o PNG"};
    applyCodePage("screenshot", parsed);
    // Without a display, and without asking for one, unless the caller chose a platform.
    return withApplication("offscreen", [&] {
        TForm* form = loadShownSkin("screenshot", parsed.positional[0], parsed.has("--lenient"));
        if (!form) return 1;
        QSize size;
        // The size comes back beside the image so that a null image can be explained.
        const QImage image = widgets::grabForm(*form, &size);
        // A null image with a real size may mean a window beyond the picture limits, and showable
        // then prints that reason. If the size does fit, control falls through to the general
        // message below.
        if (image.isNull() && !size.isEmpty() && !showable("screenshot", size)) return 1;
        // The format is given outright, so the file holds a PNG whatever its extension: out.jpg
        // would too.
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
    // Tested before the application is made, because Qt ends the process itself when it can
    // connect to no display. A platform chosen by the caller skips the test, since it may need
    // neither variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::cerr << "tarnwick-tool preview: no display; 'tarnwick-tool screenshot' writes a picture instead\n";
        return 1;
    }
    // Null leaves the platform choice to Qt, where the other commands fall back to offscreen.
    return withApplication(nullptr, [&] {
        TForm* form = loadShownSkin("preview", parsed.positional[0], parsed.has("--lenient"));
        if (!form) return 1;
        widgets::showForm(*form);
        // Blocks until the message loop ends; only then does the lambda return and the form get
        // destroyed.
        widgets::runMessageLoop(*Application());
        return 0;
    });
}

} // namespace tool
