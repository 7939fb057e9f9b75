// A click right after a paste from a selection owner that never answers (a
// hung program holding the clipboard): from the paste's key or middle click,
// with a click on White sent right after it, to White's colour shown by the
// X server in a box. For Ctrl+V in box 3 (one line) and in box 1 (several
// lines), and a middle click in box 4, which pastes the PRIMARY selection.
// Medians, minima and maxima over the given number of runs.
//
// Needs a real X11 display; tools/benchmarks.sh runs it on a private Xvfb.
//
//   silentpaste_benchmark [--runs=N]
#include "boxclicks.h"
#include "boxpointer.h"
#include "hangguard.h"
#include "mainwindow.h"
#include "programstyle.h"
#include "selectionowners.h"
#include "textbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using testsupport::Selection;

constexpr int kShownBox = 7; // where White shows; no paste goes there

struct Route {
    const char* name;
    int box;
    bool middleClick;
};

constexpr Route kRoutes[] = {
    {"Ctrl+V in box 3 (one line)", 3, false},
    {"Ctrl+V in box 1 (several lines)", 1, false},
    {"middle click in box 4 (PRIMARY)", 4, true},
};

// What the X server shows at a corner of the box: what has been painted.
QColor Shown(ui::MainWindow& window, ui::TextBox& box)
{
    const QPoint at = box.mapTo(&window, QPoint(2, 2));
    return window.screen()->grabWindow(window.winId(), at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

// Milliseconds from the paste to White's colour on the screen.
double RunOnce(ui::MainWindow& window, testsupport::SelectionOwners& owners, const Route& route)
{
    ui::TextBox* pasted = bench::Box(window, route.box);
    ui::TextBox* shown = bench::Box(window, kShownBox);
    auto* white = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    const Selection selection = route.middleClick ? Selection::Primary : Selection::Clipboard;
    if (!pasted || !shown || !white || owners.giveToSilentClient(selection)
        || !owners.stampHeard(static_cast<std::uint32_t>(window.winId())))
        return -1;
    // Off the clock: the boxes black and painted, the paste's box focused.
    window.command(picker::Command::Black);
    pasted->editor()->setFocus();
    if (!QTest::qWaitFor([&] { return Shown(window, *shown) == Qt::black; }, kHangGuardMs))
        return -1;

    QWindow* handle = window.windowHandle();
    const QPoint whiteAt = white->mapTo(&window, white->rect().center());
    QElapsedTimer clock;
    clock.start();
    if (route.middleClick)
        QTest::mouseClick(handle, Qt::MiddleButton, {}, PointerTarget(*pasted)->mapTo(&window, QPoint(20, 8)));
    else
        QTest::keyClick(handle, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(handle, Qt::LeftButton, {}, whiteAt);
    if (!QTest::qWaitFor([&] { return Shown(window, *shown) == Qt::white; }, kHangGuardMs))
        return -1;
    const double ms = clock.nsecsElapsed() / 1e6;
    owners.giveToNobody(selection);
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "silentpaste_benchmark needs a real X11 display\n");
        return 1;
    }
    ui::ApplyProgramStyle();
    const int runs = bench::CountOption("runs", 5);

    ui::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, kHangGuardMs)) {
        std::fprintf(stderr, "silentpaste_benchmark: the window did not show\n");
        return 1;
    }
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, kHangGuardMs)) {
        std::fprintf(stderr, "silentpaste_benchmark: the window never took the keyboard\n");
        return 1;
    }
    testsupport::SelectionOwners owners;
    if (owners.error()) {
        std::fprintf(stderr, "silentpaste_benchmark: %s\n", owners.error()->c_str());
        return 1;
    }
    std::printf("route\truns\tpaste and click to pixel, ms (median)\tmin\tmax\n");
    for (const Route& route : kRoutes) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            const double ms = RunOnce(window, owners, route);
            if (ms < 0) {
                std::fprintf(stderr, "silentpaste_benchmark: %s: the click was never shown\n", route.name);
                return 1;
            }
            times.push_back(ms);
        }
        std::printf("%s\t%d\t%.1f\t%.1f\t%.1f\n", route.name, runs, bench::Median(times),
            *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
        std::fflush(stdout);
    }
    return 0;
}
