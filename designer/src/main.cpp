// tarnwick-designer: opens a skin (or a blank form), shows it as the program does, and
// changes it with the mouse and the keyboard.

#include "mainwindow.h"

#include "widgets/application.h"
#include "widgets/convert.h"

#include "platform/forms/application.h"
#include "platform/text/codepage.h"

#include <QIcon>

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

const char* const Usage = "usage: tarnwick-designer [SKIN]\n";

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << Usage << "\nOpens the skin SKIN, or a blank form, in the designer.\n\nShortcuts:\n"
                      << designer::MainWindow::shortcutList().toStdString();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "tarnwick-designer " TARNWICK_VERSION "\n";
            return 0;
        }
    }
    widgets::Application app(argc, argv);
    // The designer ends when its window closes (a skin's program ends with its form).
    QApplication::setQuitOnLastWindowClosed(true);
    QCoreApplication::setOrganizationName("Tarnwick");
    QCoreApplication::setApplicationName("tarnwick-designer");
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) icon.addFile(QString(":/icons/tarnwick-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    platform::Application()->SetExeName(widgets::fromQString(QCoreApplication::applicationFilePath()));
    std::string codePageError;
    platform::setAnsiCodePage(platform::codePageFromEnvironment(&codePageError).value_or(platform::DefaultCodePage));
    if (!codePageError.empty()) std::cerr << "tarnwick-designer: " << codePageError << "; reading in 1252\n";
    // The application has taken Qt's own options out of the arguments.
    if (argc > 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    int status = 0;
    {
        designer::MainWindow window;
        window.show();
        if (argc == 2) window.openFile(QString::fromLocal8Bit(argv[1]));
        status = QApplication::exec();
    }
    widgets::destroyApplicationComponents(*platform::Application());
    return status;
}
