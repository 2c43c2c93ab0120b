// Loads each input into a blank form of the application, with every carried class
// registered, as the program reads a skin; where it loads, shows it on the offscreen
// platform and paints one frame of what a screen shows of its window. Then the same with
// the liberties of a preview, which show any skin that reads. No input may crash,
// overflow, leak, or take much memory or time: a skin's values are limited where its
// widgets are made.

#include "lenient/policy.h"
#include "platform/core/classregistry.h"
#include "platform/core/rtti.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/reader/formreader.h"
#include "widgets/application.h"
#include "widgets/widgets.h"
#include "program/catalogue.h"

#include "formfile/exception.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace platform;

/// Shows the form's window as a picture of it is made, and paints one frame of what a
/// screen shows of it: painting the rest of a large window checks nothing more, and each
/// run costs less.
void paintShown(TForm& form)
{
    QWidget* window = widgets::realizeForm(form);
    if (!widgets::fitsPicture(window->size())) return;
    widgets::whileShownOffscreen(form, [window] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect shown = window->rect() & QRect(QPoint(), screen ? screen->size() : QSize(800, 600));
        if (widgets::fitsPicture(window->size()) && !shown.isEmpty()) window->grab(shown);
    });
}

void show(std::string_view skin, const ReadPolicy& policy)
{
    TForm* form = Application()->CreateForm<TForm>();
    try {
        TFormReader(skin, policy).ReadRootComponent(form);
        paintShown(*form);
    } catch (const formfile::Exception&) {
        // A skin that does not read fails with its message; it is not shown.
    }
    widgets::destroyApplicationComponents(*Application());
}

} // namespace

// The system's font configuration keeps what it read for the process's lifetime in a
// way the leak checker cannot follow; it is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's readers and widgets report what they tolerate on their own.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*=false"));
    static int argc = 1;
    static char name[] = "window_fuzzer";
    static char* argv[] = {name, nullptr};
    static widgets::Application application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Every class the program carries, as if each skin named them all.
    for (const TRttiType* type : TRttiContext(program::programModules()).GetTypes())
        if (type->IsInstance() && type->MetaclassType()->isPersistent()) RegisterClass(*type->MetaclassType());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view skin(reinterpret_cast<const char*>(data), size);
    static const lenient::LenientPolicy lenientPolicy([](const std::string&) {});
    show(skin, ReadPolicy::strict());
    show(skin, lenientPolicy);
    return 0;
}
