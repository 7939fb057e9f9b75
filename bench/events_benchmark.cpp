// How long the picker's handlers take: on the recording fake (the logic
// alone), on the real main window (the logic and the widgets it sets), and
// on the real window followed by the repaint the handler causes, both as the
// screen gets it (only the widgets it marked dirty, through the backing
// store) and as a whole-window render into an image (an upper bound).
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
// Prints Google Benchmark's table, then one summary line per handler with
// the targets: under 0.1 ms on the real window, under 4 ms with its repaint.
//
//   events_benchmark [--events=N] [Google Benchmark options]
//
// Before each timed event on the real window the window paints whatever is
// pending, off the clock. That untimed part is far longer than the event,
// so those benchmarks run a fixed N events (default 1000) rather than until
// a minimum of timed time has passed.
#include "colourcode.h"
#include "mainwindow.h"
#include "picker.h"
#include "programstyle.h"
#include "randomsource.h"
#include "recordingcontrols.h"
#include "scrollbar.h"
#include "textbox.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using picker::Channel;
using picker::ComposeColour;

constexpr double kHandlerTargetUs = 100; // 0.1 ms
constexpr double kRepaintTargetUs = 4000; // a quarter of a 60 Hz frame

// Two boxes whose colours differ in every channel, so a click on either,
// after the other, moves all three sliders: the longest cascade there is.
constexpr int kBoxA = 4;
constexpr int kBoxB = 5;
const picker::ColourValue kColourA = ComposeColour(1, 2, 3);
const picker::ColourValue kColourB = ComposeColour(4, 5, 0);

enum class Handler { BoxClick, SliderStep, White, Reset, Random };

struct HandlerInfo {
    Handler handler;
    const char* key; // in the benchmark names
    const char* name; // in the summary
    std::optional<picker::Command> command; // the grid command it runs, if it is one
    // A command repeated finds nothing left to change, so White starts from
    // an all-black grid and Reset from a random one: each then rewrites every
    // box. This command runs before each event, off the clock.
    std::optional<picker::Command> prepare;
};

constexpr HandlerInfo kHandlers[] = {
    {Handler::BoxClick, "BoxClick", "box click (three-slider cascade)", std::nullopt, std::nullopt},
    {Handler::SliderStep, "SliderStep", "slider step", std::nullopt, std::nullopt},
    {Handler::White, "White", "White", picker::Command::White, picker::Command::Black},
    {Handler::Reset, "Reset", "Reset", picker::Command::Reset, picker::Command::Random},
    {Handler::Random, "Random", "Random", picker::Command::Random, std::nullopt},
};

constexpr bool InEnumOrder()
{
    for (int i = 0; i < static_cast<int>(std::size(kHandlers)); ++i)
        if (static_cast<int>(kHandlers[i].handler) != i)
            return false;
    return true;
}
static_assert(InEnumOrder(), "Info() looks a handler up by its enum value");

const HandlerInfo& Info(Handler handler)
{
    return kHandlers[static_cast<int>(handler)];
}

// Runs one handler on either side: the picker over the fake, or the real
// window. Each side gives its handlers() and moves the red slider one level
// its own way.
template<class Side> void Run(Side& side, Handler handler, std::int64_t iteration)
{
    if (const std::optional<picker::Command> command = Info(handler).command)
        side.handlers().command(*command);
    else if (handler == Handler::BoxClick)
        side.handlers().boxClicked(iteration % 2 ? kBoxA : kBoxB);
    else
        side.stepRed();
}

template<class Side> void Prepare(Side& side, Handler handler)
{
    if (const std::optional<picker::Command> command = Info(handler).prepare)
        side.handlers().command(*command);
}

bool NeedsPreparing(Handler handler)
{
    return Info(handler).prepare.has_value();
}

// ---------------------------------------------------------------- the fake

struct FakeWindow {
    FakeWindow()
        : picker(controls, random)
    {
        controls.onChange = [this](Channel channel) {
            ++changes;
            picker.sliderChanged(channel);
        };
        picker.load();
        controls.boxes[kBoxA] = kColourA;
        controls.boxes[kBoxB] = kColourB;
        picker.boxClicked(kBoxA);
    }

    picker::Picker& handlers() { return picker; }

    // One level, always a move: down from the top, up from anywhere else.
    void stepRed()
    {
        controls.setSliderPosition(Channel::Red, controls.sliders[0] + (controls.sliders[0] < 5 ? 1 : -1));
    }

    RecordingControls controls;
    picker::DefaultRandomSource random;
    picker::Picker picker;
    int changes = 0;
};

void BM_Fake(benchmark::State& state, Handler handler)
{
    FakeWindow fake;
    fake.changes = 0;
    Run(fake, Handler::BoxClick, 0);
    if (handler == Handler::BoxClick && fake.changes != 3) {
        state.SkipWithError("the box click did not move all three sliders");
        return;
    }
    std::int64_t iteration = 0;
    const bool prepare = NeedsPreparing(handler);
    for (auto _ : state) {
        if (prepare) {
            state.PauseTiming();
            Prepare(fake, handler);
            state.ResumeTiming();
        }
        Run(fake, handler, iteration++);
        // The fake logs every write; empty the log now and then, off the clock.
        if (fake.controls.log.size() > 100000) {
            state.PauseTiming();
            fake.controls.log.clear();
            state.ResumeTiming();
        }
    }
}

// --------------------------------------------------------- the real window

enum class Repaint { None, Dirty, WholeWindow };

struct RealWindow {
    RealWindow()
    {
        window.show();
        for (auto* box : window.findChildren<ui::TextBox*>(QStringLiteral("Text1")))
            boxes[box->index()] = box;
        for (auto* slider : window.findChildren<ui::ScrollBar*>()) {
            QObject::connect(slider, &QScrollBar::valueChanged, [this] { ++changes; });
            if (slider->objectName() == QLatin1String("HScroll1"))
                red = slider;
        }
        boxes[kBoxA]->setBackColour(kColourA);
        boxes[kBoxB]->setBackColour(kColourB);
        window.boxClicked(kBoxA);
        settle();
    }

    // Lets the window paint whatever is pending, as the event loop would.
    static void settle() { QCoreApplication::processEvents(); }

    ui::MainWindow& handlers() { return window; }

    // As a click on an arrow: the bar moves one level and reports it; down
    // from the top, up from anywhere else, so it always moves.
    void stepRed()
    {
        red->triggerAction(red->value() < red->maximum() ? QAbstractSlider::SliderSingleStepAdd
                                                         : QAbstractSlider::SliderSingleStepSub);
    }

    ui::MainWindow window;
    ui::TextBox* boxes[9] {};
    ui::ScrollBar* red = nullptr;
    QImage image;
    int changes = 0;
};

RealWindow* g_window = nullptr;

// Counts the paint events the window's widgets receive.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// True when a handler followed by processing the pending events repaints
// something: then the Dirty figures measure a real repaint, not an idle loop.
bool DirtyRepaintHappens(RealWindow& real, Handler handler)
{
    Prepare(real, handler);
    RealWindow::settle();
    PaintCounter counter;
    const auto widgets = real.window.findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->installEventFilter(&counter);
    Run(real, handler, 0);
    RealWindow::settle();
    for (QWidget* widget : widgets)
        widget->removeEventFilter(&counter);
    return counter.paints > 0;
}

void BM_Window(benchmark::State& state, Handler handler, Repaint repaint)
{
    RealWindow& real = *g_window;
    if (repaint == Repaint::Dirty && !DirtyRepaintHappens(real, handler)) {
        state.SkipWithError("processing events after the handler painted nothing");
        return;
    }
    real.window.command(picker::Command::Reset); // every run starts from the checkerboard
    real.boxes[kBoxA]->setBackColour(kColourA);
    real.boxes[kBoxB]->setBackColour(kColourB);
    real.window.boxClicked(kBoxA);
    RealWindow::settle();
    real.changes = 0;
    Run(real, Handler::BoxClick, 0);
    if (handler == Handler::BoxClick && real.changes != 3) {
        state.SkipWithError("the box click did not move all three sliders");
        return;
    }
    RealWindow::settle();
    if (real.image.size() != real.window.size())
        real.image = QImage(real.window.size(), QImage::Format_ARGB32_Premultiplied);

    std::int64_t iteration = 0;
    for (auto _ : state) {
        // Each event meets a window that has painted everything before it,
        // as a user's click does.
        state.PauseTiming();
        Prepare(real, handler);
        RealWindow::settle();
        state.ResumeTiming();
        Run(real, handler, iteration++);
        switch (repaint) {
        case Repaint::None:
            break;
        case Repaint::Dirty:
            RealWindow::settle();
            break;
        case Repaint::WholeWindow:
            real.window.render(&real.image);
            break;
        }
        benchmark::ClobberMemory();
    }
    // Leave nothing pending for the next benchmark to pay for.
    RealWindow::settle();
}

// ------------------------------------------------------------- reporting

// Keeps each benchmark's time per iteration, in microseconds, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // With repetitions, the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const double us
                = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_microseconds[run.run_name.function_name] = us;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (m_microseconds.empty())
            return;
        std::printf(
            "\nPer handler, microseconds per event (targets: window < %.0f us, with repaint < %.0f us)\n",
            kHandlerTargetUs, kRepaintTargetUs);
        std::printf(
            "%-34s %9s %9s %11s %11s  %s\n", "handler", "fake", "window", "+repaint", "+render", "targets");
        for (const HandlerInfo& info : kHandlers) {
            const Handler handler = info.handler;
            const double fake = find("Fake/", handler, "");
            const double window = find("Window/", handler, "");
            const double dirty = find("Window/", handler, "+repaint");
            const double whole = find("Window/", handler, "+render");
            if (window < 0 && dirty < 0 && whole < 0 && fake < 0)
                continue;
            const bool handlerHeld = window >= 0 && window < kHandlerTargetUs;
            const bool repaintHeld
                = dirty >= 0 && whole >= 0 && dirty < kRepaintTargetUs && whole < kRepaintTargetUs;
            std::printf("%-34s %9s %9s %11s %11s  %s\n", info.name, text(fake).c_str(), text(window).c_str(),
                text(dirty).c_str(), text(whole).c_str(),
                window < 0 || dirty < 0 || whole < 0 ? "not measured"
                    : handlerHeld && repaintHeld     ? "held"
                                                     : "MISSED");
        }
    }

private:
    double find(const char* prefix, Handler handler, const char* suffix) const
    {
        const auto it = m_microseconds.find(std::string(prefix) + Info(handler).key + suffix);
        return it == m_microseconds.end() ? -1 : it->second;
    }

    static std::string text(double us)
    {
        if (us < 0)
            return "-";
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, us < 10 ? "%.2f" : "%.1f", us);
        return buffer;
    }

    std::map<std::string, double> m_microseconds;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::IterationCount windowEvents = 1000;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--events=", 9) != 0)
            continue;
        windowEvents = std::max(1L, std::atol(argv[i] + 9));
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        --i;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Set up as the program's main() does.
    QApplication app(argc, argv);
    ui::ApplyProgramStyle();

    for (const HandlerInfo& info : kHandlers) {
        const Handler handler = info.handler;
        const std::string key = info.key;
        benchmark::RegisterBenchmark(("Fake/" + key).c_str(), BM_Fake, handler)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Window/" + key).c_str(), BM_Window, handler, Repaint::None)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(windowEvents);
        benchmark::RegisterBenchmark(
            ("Window/" + key + "+repaint").c_str(), BM_Window, handler, Repaint::Dirty)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(windowEvents);
        benchmark::RegisterBenchmark(
            ("Window/" + key + "+render").c_str(), BM_Window, handler, Repaint::WholeWindow)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(windowEvents);
    }

    auto window = std::make_unique<RealWindow>();
    g_window = window.get();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_window = nullptr;
    return 0;
}
