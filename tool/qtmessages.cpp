/*
 * Puts a filter in front of Qt's message handling that swallows two kinds of start-up warning by
 * their text and hands the rest to the handler it replaced.
 */
#include "qtmessages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace tool {

namespace {

QtMessageHandler previousHandler = nullptr;

bool isStartUpWarning(QtMsgType type, const QString& message)
{
    if (type != QtWarningMsg) return false;
    if (message.startsWith(QLatin1String("QStandardPaths: ")) &&
        (message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.contains(QLatin1String("runtime directory"))))
        return true;
    // Compared whole, so a longer message that merely contains this text still gets through.
    return message == QLatin1String("This plugin does not support raise()");
}

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isStartUpWarning(type, message)) return;
    if (previousHandler) previousHandler(type, context, message);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

// Call this once: a second call would store filterMessage as its own predecessor, and the first
// message passed on would recurse without end.
void dropQtStartUpWarnings() { previousHandler = qInstallMessageHandler(filterMessage); }

} // namespace tool
