#include "widgets/dialogs.h"
#include "widgets/convert.h"

#include "platform/forms/application.h"

#include "formfile/messages.h"

#include <QApplication>
#include <QLabel>
#include <QGridLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <dlfcn.h>

#include <cstdio>

namespace platform {

namespace {

QString applicationTitle() { return widgets::toQString(Application()->Title()); }

/// Puts the box in the middle of the primary screen before it runs.
void centreOnScreen(QMessageBox& box)
{
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
}

} // namespace

void ShowMessage(const String& Msg)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), widgets::toQString(Msg), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    widgets::fitMessageBox(box);
    centreOnScreen(box);
    box.exec();
}

bool PromptForFileName(String& AFileName, const String& AFilter, const String& ADefaultExt, const String& ATitle,
                       const String& AInitialDir, bool SaveDialog)
{
    QFileDialog dialog(nullptr, widgets::toQString(ATitle));
    // A folder that does not exist leaves the choice to the dialog (Qt would take its
    // last part for a file name).
    if (const QString folder = widgets::toQString(AInitialDir); !folder.isEmpty() && QDir(folder).exists())
        dialog.setDirectory(folder);
    // Qt's own dialog, so that it looks and behaves the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !SaveDialog);
    dialog.setAcceptMode(SaveDialog ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!SaveDialog) dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Open"));
    // "text|pattern": Qt takes the display text with the pattern in parentheses; a text
    // that is already the pattern in parentheses stays as it is.
    const QString filter = widgets::toQString(AFilter);
    const qsizetype bar = filter.indexOf(u'|');
    if (bar >= 0) {
        const QString text = filter.left(bar);
        const QString pattern = filter.mid(bar + 1);
        dialog.setNameFilter(text.contains(u'(') ? text : text + QStringLiteral(" (") + pattern + u')');
    }
    QString ext = widgets::toQString(ADefaultExt);
    while (ext.startsWith(u'*') || ext.startsWith(u'.')) ext.remove(0, 1);
    dialog.setDefaultSuffix(ext);
    dialog.selectFile(widgets::toQString(AFileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    AFileName = widgets::fromQString(QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath());
    return true;
}

} // namespace platform

namespace widgets {

void fitMessageBox(QMessageBox& box)
{
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // A box without an icon keeps no place for one: its text starts at the margin. Qt
    // indents it by a spacer where the icon would be, in a column of its own.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid && text && box.icon() == QMessageBox::NoIcon) {
        for (int i = grid->count() - 1; i >= 0; --i)
            if (grid->itemAt(i)->spacerItem()) delete grid->takeAt(i);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(text), &row, &column, &rows, &columns);
        grid->removeWidget(text);
        grid->addWidget(text, row, 0, rows, column + columns);
    }
    // The box sizes itself when it shows, to its contents: the buttons' row reaches as
    // wide as the title and the title bar's own controls beside it.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    const int width = title.horizontalAdvance(box.windowTitle()) + TitleBarControls;
    if (text) {
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        text->setMinimumWidth(std::max(0, width - margins.left() - margins.right()));
    }
}

namespace {

std::string messageOf(const std::exception& error)
{
    // Only the platform's exceptions carry a message for the reports.
    if (const auto* e = dynamic_cast<const formfile::Exception*>(&error)) return e->message();
    return {};
}

const char* classNameOf(const std::exception& error)
{
    if (const auto* e = dynamic_cast<const formfile::Exception*>(&error)) return e->className();
    return "Exception";
}

} // namespace

std::string loopErrorText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

void showLoopError(const std::exception& error)
{
    QMessageBox box(QMessageBox::Critical, platform::applicationTitle(),
                    QString::fromStdString(loopErrorText(messageOf(error))), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    fitMessageBox(box);
    box.exec();
}

std::string unhandledErrorText(std::string_view className, std::string_view module, std::uintptr_t address,
                               std::string_view message)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08lX", static_cast<unsigned long>(address & 0xFFFFFFFFu));
    std::string text = "Exception " + std::string(className) + " in module " + std::string(module) + " at " + hex +
                       ".\n" + std::string(message);
    if (!message.empty() && message.back() != '.') text += '.';
    return text + '\n';
}

void showUnhandledError(const std::exception& error, const void* address)
{
    Dl_info info{};
    std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(address);
    QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (dladdr(address, &info) != 0 && info.dli_fbase) {
        offset -= reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        if (info.dli_fname && *info.dli_fname) module = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    QString::fromStdString(unhandledErrorText(classNameOf(error), module.toStdString(), offset,
                                                              messageOf(error))),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    fitMessageBox(box);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace widgets
