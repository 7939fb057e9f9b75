// What a full several-line box costs the window: for text in one paragraph
// and in short lines, Latin and mixed-script (Arabic, Hebrew, emoji and
// Latin), pasted at 8 Ki, 64 Ki, 256 Ki and 1 Mi characters, how long a key
// typed into the middle of the text takes with its repaint, and a click that
// recolours the box through a three-slider cascade with its repaint.
// Medians over the given number of keys and clicks.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise;
// tools/benchmarks.sh runs it on a private Xvfb, through Qt's X11 platform.
//
//   textbox_benchmark [--repeats=N]
#include "boxclicks.h"
#include "mainwindow.h"
#include "programstyle.h"
#include "textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBox = 1; // several lines, dark text on white
constexpr int kOtherBox = 2;

// A designer's text as it comes from a minified style sheet or a JSON blob
// (one paragraph), or from notes (a line break every 40 or so characters).
QString Text(bool mixed, bool lines, qsizetype length)
{
    const QString latin = QStringLiteral("FF00CC 336699 .box{color:#fc0} ");
    const QString other = QStringLiteral(
        "\u0645\u0631\u062D\u0628\u0627 \u05E9\u05DC\u05D5\u05DD \U0001F3A8\U0001F308 FF00CC ");
    return bench::Repeated((mixed ? other : latin) + (lines ? QStringLiteral("\n") : QString()), length);
}

struct Result {
    qsizetype kept;
    double keyMs;
    double clickMs;
};

Result RunCase(const QString& text, int repeats)
{
    ui::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "textbox_benchmark: the window did not show\n");
        std::exit(1);
    }
    ui::TextBox* box = bench::Box(window, kBox);
    if (!box) {
        std::fprintf(stderr, "textbox_benchmark: no box %d\n", kBox);
        std::exit(1);
    }
    auto* editor = qobject_cast<QPlainTextEdit*>(box->editor());
    editor->clear();
    editor->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    Result result {box->text().size(), 0, 0};

    // Keys typed in the middle of the text, each shown before the next.
    QTextCursor middle = editor->textCursor();
    middle.setPosition(static_cast<int>(result.kept / 2));
    editor->setTextCursor(middle);
    editor->centerCursor();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    std::vector<double> keys;
    for (int i = 0; i < repeats; ++i) {
        clock.start();
        QTest::keyClick(editor, i % 2 ? Qt::Key_Backspace : Qt::Key_X);
        QCoreApplication::processEvents();
        keys.push_back(clock.nsecsElapsed() / 1e6);
    }
    result.keyMs = bench::Median(keys);

    result.clickMs = bench::MedianRecolourClickMs(window, *box, kOtherBox, repeats);
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::PreferOffscreen();
    QApplication app(argc, argv);
    ui::ApplyProgramStyle();
    const int repeats = bench::CountOption("repeats", 21);
    const QList<qsizetype> lengths = bench::SizesOption<qsizetype>("lengths", {8 << 10, 64 << 10, 256 << 10, 1 << 20});
    std::printf("text\tscript\tcharacters pasted\tcharacters kept\tkey ms (median)\tclick ms (median)\n");
    for (const bool lines : {false, true})
        for (const bool mixed : {false, true})
            for (const qsizetype length : lengths) {
                const QString text = Text(mixed, lines, length);
                const Result result = RunCase(text, repeats);
                std::printf("%s\t%s\t%lld\t%lld\t%.2f\t%.2f\n", lines ? "short lines" : "one paragraph",
                    mixed ? "mixed" : "Latin", static_cast<long long>(text.size()),
                    static_cast<long long>(result.kept), result.keyMs, result.clickMs);
                std::fflush(stdout);
            }
    return 0;
}
