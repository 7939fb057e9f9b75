#include "form1.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

// Qt treats a display it cannot open as fatal and aborts, leaving a core
// dump and a screenful of plugin diagnostics. While the toolkit starts, its
// messages are held back; if the start fails, one line says what is missing
// and the program leaves quietly.
QtMessageHandler g_defaultHandler = nullptr;
bool g_starting = true;
QList<std::tuple<QtMsgType, QString>> g_heldBack;

void ReportFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
            "huewell: cannot open the display \"%s\"; start it from a desktop session, "
            "or under a virtual display with: xvfb-run huewell\n",
            qgetenv("DISPLAY").constData());
        std::_Exit(EXIT_FAILURE);
    }
    if (g_starting)
        g_heldBack.append({type, message});
    else
        g_defaultHandler(type, context, message);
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
        std::fprintf(stderr,
            "huewell: no display found (DISPLAY is not set); start it from a desktop "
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
    g_starting = false;
    for (const auto& [type, message] : std::as_const(g_heldBack))
        g_defaultHandler(type, QMessageLogContext(), message);
    g_heldBack.clear();

    // The windows fix their own colours, so use one style and its light
    // palette everywhere rather than whatever theme the desktop has.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    ui::Form1 window;
    window.show();
    return app.exec();
}
