// The main flow. Each step runs only when the one before it returned normally; the flow
// catches nothing itself: an error of loading or wiring leaves it for the
// unhandled-exception report.

#include "program/tarnwick.h"

#include "program/ombrelu.h"
#include "program/skineventu.h"

#include "platform/forms/application.h"
#include "widgets/application.h"
#include "widgets/convert.h"
#include "widgets/dialogs.h"

#include "tarnwick/installpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <optional>

namespace Tarnwick {

using namespace platform;

String SkinFile;
TForm* Form = nullptr;

namespace {

/// The sample skins' folder, where the dialog opens: beside the installed programs when
/// the install tree was moved, else where the install put it.
String skinsFolder()
{
    const QString moved = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(tarnwick::SkinsDirFromBinDir));
    if (QDir(moved).exists()) return widgets::fromQString(QDir::cleanPath(moved));
    return fromUtf8(tarnwick::InstalledSkinsDir);
}

void setWindowIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        if (const QString file = QStringLiteral(":/icons/tarnwick-%1.png").arg(size); QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

/// The main flow up to the message loop; false when the dialog was cancelled. A skin
/// named on the command line (as a file manager opens one) is taken without asking.
bool Start(const std::optional<QString>& named)
{
    if (named) SkinFile = widgets::fromQString(QFileInfo(*named).absoluteFilePath());
    else if (!PromptForFileName(SkinFile, u"(*.bin)|*.bin", u"*.bin", u"Select Skin", skinsFolder(), false)) return false;
    Form = Application()->CreateForm<TForm>();
    OmbrelU::LoadComponentFromBinFile(Form, SkinFile);
    BindClick(Form, u"Button1");
    BindClick(Form, u"Button2");
    return true;
}

/// An address inside the main flow's code, for the unhandled-exception report.
[[gnu::noinline]] const void* codeAddress() { return __builtin_return_address(0); }

/// The halt: the application's components go (the form and the whole skin), then the
/// main module's finalisation empties SkinFile.
int Halt(int ExitCode)
{
    widgets::destroyApplicationComponents(*Application());
    SkinFile.clear();
    return ExitCode;
}

} // namespace

// The click binding is stored in the control of that name.
void BindClick(TForm* AForm, std::u16string_view Name)
{
    if (auto* control = dynamicAs<TControl>(AForm->FindComponent(Name)))
        control->SetOnClick(TMethod{&SkinEventU::TEvent::ButtonClick, &SkinEventU::TEvent::classInfo()});
}

int Run(int argc, char** argv)
{
    std::optional<widgets::Application> app;
    if (!QCoreApplication::instance()) app.emplace(argc, argv);
    Application()->SetExeName(widgets::fromQString(QCoreApplication::applicationFilePath()));
    setWindowIcon();
    // The application made here has taken Qt's own options out of the arguments.
    if (argc > 2) {
        std::fprintf(stderr, "usage: tarnwick [SKIN]\n");
        return Halt(2);
    }
    const std::optional<QString> named = argc == 2 ? std::optional(QString::fromLocal8Bit(argv[1])) : std::nullopt;
    try {
        if (!Start(named)) return Halt(0);
    } catch (const std::exception& error) {
        widgets::showUnhandledError(error, codeAddress());
        return Halt(1);
    }
    widgets::runMessageLoop(*Application());
    return Halt(0);
}

} // namespace Tarnwick
