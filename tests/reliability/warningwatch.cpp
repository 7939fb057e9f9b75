#include "warningwatch.h"

namespace reliability {

namespace {

QStringList g_unexpectedWarnings;
QtMessageHandler g_previousHandler = nullptr;

void WatchWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform says so for each thing it cannot do (raise a
    // window, grab the keyboard, ...); nothing is wrong.
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        if (message.startsWith(QLatin1String("This plugin does not support ")))
            return;
        g_unexpectedWarnings << message;
    }
    g_previousHandler(type, context, message);
}

} // namespace

void InstallWarningWatch()
{
    if (!g_previousHandler)
        g_previousHandler = qInstallMessageHandler(WatchWarnings);
}

QStringList TakeUnexpectedWarnings()
{
    QStringList taken;
    taken.swap(g_unexpectedWarnings);
    return taken;
}

} // namespace reliability
