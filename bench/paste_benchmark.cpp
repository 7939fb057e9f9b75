// What a large paste costs: for a one-line and a several-line box, and
// pastes of 1, 10 and 100 MiB in short lines (and, into the several-line
// box, in one paragraph too), how long the paste holds the window (with its
// repaint), how long a click that recolours the full box then takes with its
// repaint, and the memory the program holds afterwards.
//
// Each case runs in a process of its own, so its peak memory is its own.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
//
//   paste_benchmark [--clicks=N] [--mib=1,10,100]
//   paste_benchmark --case BOX MIB PARAGRAPH [--clicks=N]   (one case; used internally)
#include "boxclicks.h"
#include "mainwindow.h"
#include "programstyle.h"
#include "textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kOneLineBox = 4;
constexpr int kSeveralLineBox = 0;
constexpr double kRepaintTargetMs = 4;

// Resident and peak resident memory of this process, in MiB.
double StatusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field))).trimmed().split(' ').value(0).toDouble()
                / 1024;
    return -1;
}

// Hex codes and words over many short lines, as a designer's notes might
// be, or in one paragraph, as a minified style sheet or a JSON blob is.
QString Text(qsizetype bytes, bool paragraph)
{
    return bench::Repeated(paragraph ? QStringLiteral("FF6600 336699 the websafe colour picker ")
                                     : QStringLiteral("FF6600 336699 the websafe colour picker\n"),
        bytes);
}

int RunCase(int box, int mib, bool paragraph, int clicks)
{
    ui::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const int other = box == kOneLineBox ? kOneLineBox + 1 : kSeveralLineBox + 1;
    ui::TextBox* target = bench::Box(window, box);
    if (!target)
        return 1;

    QGuiApplication::clipboard()->setText(Text(static_cast<qsizetype>(mib) << 20, paragraph));
    window.boxClicked(box);
    target->editor()->setFocus();
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(target->editor(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const double pasteMs = clock.nsecsElapsed() / 1e6;
    const qsizetype kept = target->text().size();
    QGuiApplication::clipboard()->clear();

    window.command(picker::Command::Random);
    const double clickMs = bench::MedianRecolourClickMs(window, *target, other, clicks);
    std::printf("%s\t%s\t%d\t%lld\t%.1f\t%.2f\t%.1f\t%.1f\n",
        box == kOneLineBox ? "one line" : "several lines", paragraph ? "one paragraph" : "short lines", mib,
        static_cast<long long>(kept), pasteMs, clickMs, StatusMiB("VmRSS:"), StatusMiB("VmHWM:"));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::PreferOffscreen();
    QApplication app(argc, argv);
    ui::ApplyProgramStyle();
    const QStringList args = QCoreApplication::arguments().mid(1);
    const int clicks = bench::CountOption("clicks", 21);
    const QList<int> sizes = bench::SizesOption<int>("mib", {1, 10, 100});
    if (args.value(0) == QLatin1String("--case"))
        return RunCase(args.value(1).toInt(), args.value(2).toInt(), args.value(3).toInt() != 0, clicks);

    std::printf(
        "box\ttext\tMiB pasted\tcharacters kept\tpaste ms\tclick ms (median)\tresident MiB\tpeak MiB\n");
    std::fflush(stdout);
    bool held = true;
    for (int box : {kOneLineBox, kSeveralLineBox})
        for (const bool paragraph : {false, true})
            for (int mib : sizes) {
                if (paragraph && box == kOneLineBox)
                    continue; // a one-line box holds one paragraph whatever it is given
                QProcess run;
                run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                run.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--case"), QString::number(box), QString::number(mib),
                        QString::number(paragraph ? 1 : 0), QStringLiteral("--clicks=%1").arg(clicks)});
                run.waitForFinished(-1);
                const QByteArray line = run.readAllStandardOutput();
                std::fputs(line.constData(), stdout);
                std::fflush(stdout);
                const double click = line.split('\t').value(5).toDouble();
                held = held && run.exitCode() == 0 && click < kRepaintTargetMs;
            }
    std::printf("target: a click on the full box, with its repaint, under %.0f ms: %s\n", kRepaintTargetMs,
        held ? "held" : "MISSED");
    return 0;
}
