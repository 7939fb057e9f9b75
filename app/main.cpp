#include "accessibility.h"
#include "mainwindow.h"
#include "programicon.h"
#include "programstyle.h"
#include "toolkitstart.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (const QString problem = ui::ProblemBeforeStart(argc, argv); !problem.isEmpty()) {
        std::fprintf(stderr, "huewell: %s\n", qPrintable(problem));
        return EXIT_FAILURE;
    }
    ui::HoldStartMessages();
    const QByteArray platformTheme = ui::KeepDesktopThemeOut();

    QApplication::setApplicationName(QStringLiteral("huewell"));
    // No application display name: Qt would append it to every window title,
    // and each title must read exactly as the window sets it. The desktop
    // entry names the program for the desktop instead.
    QApplication::setApplicationVersion(QStringLiteral(HUEWELL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.huewell.Huewell"));
    QApplication app(argc, argv);
    ui::GiveBackDesktopTheme(platformTheme);
    ui::ReleaseStartMessages();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (const QString problem = ui::ProblemAfterStart(screen->depth(), qEnvironmentVariable("DISPLAY"));
            !problem.isEmpty()) {
            std::fprintf(stderr, "huewell: %s\n", qPrintable(problem));
            return EXIT_FAILURE;
        }
    }
    ui::ApplyProgramStyle();
    ui::InstallAccessibility();

    ui::MainWindow window;
    // The program's icon, set once on the application: every window shows
    // it, and none sets its own. Qt 6.4's X11 window hands the icon to the
    // window manager as it is created and again as the widget takes it, so
    // the main window is created first, with no icon to hand over, and takes
    // it once, before it is shown.
    window.winId(); // creates it
    QApplication::setWindowIcon(ui::ProgramIcon());
    window.show();
    return app.exec();
}
