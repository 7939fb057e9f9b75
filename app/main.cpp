#include "form1.h"
#include "programstyle.h"

#include <QApplication>
#include <QScreen>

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

constexpr int kLeastDepth = 15;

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

    // Qt paints nothing on a display of fewer than 15 bits a pixel (an 8-bit
    // colour-mapped one, say) and then crashes laying out a text cursor.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < kLeastDepth) {
        std::fprintf(stderr,
            "huewell: the display \"%s\" has %d-bit colour, and Huewell needs at least %d bits a pixel; "
            "start it on a display with more colours\n",
            qgetenv("DISPLAY").constData(), screen->depth(), kLeastDepth);
        return EXIT_FAILURE;
    }
    ui::ApplyProgramStyle();

    ui::Form1 window;
    window.show();
    return app.exec();
}
