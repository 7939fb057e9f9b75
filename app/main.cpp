#include "form1.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt treats a display it cannot open as fatal and aborts, leaving a core
// dump. Say what is missing and leave quietly instead.
QtMessageHandler g_defaultHandler = nullptr;

void ReportFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        g_defaultHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "huewell: %s\n", qPrintable(message));
    std::fprintf(stderr, "huewell: cannot go on without a usable display; start it from a desktop "
                         "session, or under a virtual one with: xvfb-run huewell\n");
    std::_Exit(EXIT_FAILURE);
}

bool HasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true; // offscreen, vnc and the like need no display server
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "huewell: no display found (DISPLAY is not set); start it from a desktop "
                             "session, or under a virtual one with: xvfb-run huewell\n");
        return EXIT_FAILURE;
    }
    g_defaultHandler = qInstallMessageHandler(ReportFatal);

    QApplication::setApplicationName(QStringLiteral("huewell"));
    // No application display name: Qt would append it to every window title,
    // and the titles are exactly as designed. The desktop entry names the
    // program for the desktop instead.
    QApplication::setApplicationVersion(QStringLiteral(HUEWELL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.huewell.Huewell"));
    QApplication app(argc, argv);

    // The windows fix their own colours, so use one style and its light
    // palette everywhere rather than whatever theme the desktop has.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    ui::Form1 window;
    window.show();
    return app.exec();
}
