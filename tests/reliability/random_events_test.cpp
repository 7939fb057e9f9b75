// Long random sequences of real user events on the real main window, each
// followed by a full comparison with the reference model. A failure names
// its seed and the shortest sequence that still fails on a fresh window; a
// crash or a hang names the seed and the events played last.
//
// On Qt's offscreen platform, and on a real X11 display (QT_QPA_PLATFORM=xcb),
// where the events also take in the clipboard and the primary selection held
// by other programs or by nobody, middle-click pastes, drags of selected text,
// the menu bar's keyboard mode and pastes of every size. When the menu runs
// Exit, the program ends, as it should, and the run goes on in a fresh window,
// as the user would start it again.
//
//   HUEWELL_SEED    first seed (a number, or "random"); default 5
//   HUEWELL_EVENTS  events per seed; default 20000 (the X11 run in CTest, run
//                   through random_events_x11_test.sh, sets about a minute's worth)
//   HUEWELL_RUNS    how many seeds, counting up from the first; default 1
//   HUEWELL_SHRINK_SECONDS  time allowed for shortening a failure; default 300
#include "label.h"
#include "mainwindow.h"
#include "player.h"
#include "programstyle.h"
#include "shrink.h"
#include "textbox.h"
#include "windowfinder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <map>
#include <pthread.h>
#include <random>
#include <thread>
#include <unistd.h>

using namespace reliability;

namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        return fallback;
    if (value == "random")
        return std::random_device {}() ^ (static_cast<std::uint64_t>(std::random_device {}()) << 32);
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    if (!ok)
        qFatal("%s must be a number, not \"%s\"", name, value.constData());
    return number;
}

// The last events played, kept in plain memory so that a crash or a hang
// can still say what the run was doing.
class BlackBox {
public:
    static constexpr int kKept = 8;

    void start(std::uint64_t seed)
    {
        m_seed = seed;
        m_next = 0;
        m_shortening = false;
        for (auto& line : m_lines)
            line[0] = '\0';
    }
    // Shortening a failure replays the events: that is progress too.
    void shortening()
    {
        m_shortening = true;
        m_progress.fetch_add(1);
    }
    void record(std::uint64_t index, const std::string& what)
    {
        std::snprintf(m_lines[m_next % kKept], kLineSize, "  %llu. %s\n",
            static_cast<unsigned long long>(index + 1), what.c_str());
        ++m_next;
        m_progress.fetch_add(1);
    }
    long progress() const { return m_progress.load(); }
    // Only what a signal handler may do.
    void dump(const char* why) const
    {
        char head[200];
        const int length
            = std::snprintf(head, sizeof head, "\n%s while seed %llu %s event %llu; the last events:\n", why,
                static_cast<unsigned long long>(m_seed),
                m_shortening ? "replayed a shorter sequence after failing at" : "played its",
                static_cast<unsigned long long>(m_next));
        Write(head, length);
        for (std::uint64_t k = m_next > kKept ? m_next - kKept : 0; k < m_next; ++k)
            Write(m_lines[k % kKept], static_cast<int>(std::strlen(m_lines[k % kKept])));
    }

private:
    static constexpr int kLineSize = 240;
    static void Write(const char* text, int length)
    {
        if (length > 0 && ::write(STDERR_FILENO, text, static_cast<std::size_t>(length)) < 0)
            return;
    }

    std::uint64_t m_seed = 0;
    std::uint64_t m_next = 0;
    bool m_shortening = false;
    char m_lines[kKept][kLineSize] {};
    std::atomic<long> m_progress {0};
};

BlackBox g_blackBox;
struct sigaction g_previous[NSIG];
pthread_t g_mainThread;

// Sent to the main thread by the hang guard: where it is stuck.
void ReportStack(int)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
}

void ReportDeath(int signal)
{
    g_blackBox.dump(strsignal(signal));
    // The sanitizers' own handler, or the default action, takes it from here.
    sigaction(signal, &g_previous[signal], nullptr);
    if (signal == SIGTERM)
        raise(signal);
}

void WatchForDeath()
{
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM}) {
        struct sigaction action { };
        action.sa_handler = ReportDeath;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &g_previous[signal]);
    }
    // A generous guard: one event that has not finished in four minutes
    // (a silent selection owner costs the toolkit seconds, not minutes) hangs.
    g_mainThread = pthread_self();
    signal(SIGUSR1, ReportStack);
    std::thread([] {
        long seen = -1;
        for (int still = 0;; std::this_thread::sleep_for(std::chrono::seconds(1))) {
            const long now = g_blackBox.progress();
            still = now == seen ? still + 1 : 0;
            seen = now;
            if (still == 240) {
                g_blackBox.dump("Hung for four minutes");
                pthread_kill(g_mainThread, SIGUSR1);
                std::this_thread::sleep_for(std::chrono::seconds(2));
                std::_Exit(EXIT_FAILURE);
            }
        }
    }).detach();
}

struct Outcome {
    std::vector<Event> played; // everything generated, up to and including the failing event
    std::optional<Failure> failure;
    std::map<std::string, int> counts;
    int skipped = 0;
    int restarts = 0; // fresh windows after Exit
};

Outcome Run(std::uint64_t seed, std::uint64_t events, const Player::Sabotage& sabotage = {})
{
    Outcome outcome;
    Generator generator(seed, OnRealDisplay());
    auto player = std::make_unique<Player>(sabotage);
    g_blackBox.start(seed);
    for (std::uint64_t n = 0; n < events; ++n) {
        if (RestartIfEnded(player, sabotage))
            ++outcome.restarts;
        outcome.played.push_back(generator.next(player->model()));
        const std::string what = Describe(outcome.played.back());
        g_blackBox.record(n, what);
        bool skipped = false;
        outcome.failure = player->play(outcome.played.back(), &skipped);
        if (outcome.failure)
            break;
        if (skipped)
            ++outcome.skipped;
        else
            ++outcome.counts[what.substr(0, what.find(' '))];
    }
    return outcome;
}

struct Shortened {
    std::vector<Event> events;
    Failure failure;
    int replays = 0;
};

Shortened Shorten(const Outcome& outcome, const Player::Sabotage& sabotage)
{
    const std::function<bool(const std::vector<Event>&)> fails = [&](const std::vector<Event>& candidate) {
        g_blackBox.shortening();
        return Replay(candidate, sabotage).has_value();
    };
    ShrinkBudget budget;
    budget.maxTime = std::chrono::seconds(EnvNumber("HUEWELL_SHRINK_SECONDS", 300));
    Shortened result;
    result.events = Shrink(outcome.played, fails, budget, &result.replays);
    const auto again = Replay(result.events, sabotage);
    result.failure = again ? again->second : *outcome.failure;
    return result;
}

std::string Report(std::uint64_t seed, const Outcome& outcome, const Shortened& shortened)
{
    std::string text = "seed " + std::to_string(seed) + " failed at event "
        + std::to_string(outcome.played.size()) + " (" + Describe(outcome.played.back())
        + "): " + outcome.failure->category + ": " + outcome.failure->detail
        + "\nshortest failing sequence found (" + std::to_string(shortened.events.size()) + " events, "
        + std::to_string(shortened.replays) + " replays on fresh windows):\n";
    for (std::size_t i = 0; i < shortened.events.size(); ++i)
        text += "  " + std::to_string(i + 1) + ". " + Describe(shortened.events[i]) + "\n";
    text += "which ends in " + shortened.failure.category + ": " + shortened.failure.detail
        + "\nplay it again with: "
        + (OnRealDisplay() ? "xvfb-run -a env QT_QPA_PLATFORM=xcb" : "QT_QPA_PLATFORM=offscreen")
        + " HUEWELL_SEED=" + std::to_string(seed) + " HUEWELL_EVENTS=" + std::to_string(outcome.played.size())
        + " " + QCoreApplication::applicationFilePath().toStdString() + " longRandomSequencesMatchTheModel\n";
    return text;
}

} // namespace

class RandomEventsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void longRandomSequencesMatchTheModel_data();
    void longRandomSequencesMatchTheModel();
    void aPlantedFaultIsReportedWithAShortSequence();
};

void RandomEventsTest::initTestCase()
{
    InstallWarningWatch();
    WatchForDeath();
}

void RandomEventsTest::longRandomSequencesMatchTheModel_data()
{
    QTest::addColumn<qulonglong>("seed");
    const std::uint64_t first = EnvNumber("HUEWELL_SEED", 5);
    const std::uint64_t runs = EnvNumber("HUEWELL_RUNS", 1);
    for (std::uint64_t seed = first; seed < first + runs; ++seed)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << static_cast<qulonglong>(seed);
}

void RandomEventsTest::longRandomSequencesMatchTheModel()
{
    QFETCH(qulonglong, seed);
    const std::uint64_t events = EnvNumber("HUEWELL_EVENTS", 20000);
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = Run(seed, events);
    if (outcome.failure) {
        std::fprintf(stderr, "shortening the failing sequence of seed %llu...\n", seed);
        const std::string report = Report(seed, outcome, Shorten(outcome, {}));
        std::fprintf(stderr, "%s", report.c_str());
        QFAIL(report.c_str());
    }
    std::string mix;
    for (const auto& [kind, count] : outcome.counts)
        mix += " " + kind + " " + std::to_string(count) + ",";
    std::printf(
        "seed %llu on %s: %llu events in %.1f s, %d skipped as not applicable, %d fresh windows after "
        "Exit;%s\n",
        seed, qPrintable(QGuiApplication::platformName()), static_cast<unsigned long long>(events),
        clock.elapsed() / 1000.0, outcome.skipped, outcome.restarts, mix.substr(0, mix.size() - 1).c_str());
}

// The harness must catch a fault and cut the story down to what matters. A
// window that paints box 0 wrong whenever Grey follows a selection of box 5
// fails after as few as two events; how few the shortened sequence needs
// depends on how the random one reached Grey (a click, or Space after Tab).
void RandomEventsTest::aPlantedFaultIsReportedWithAShortSequence()
{
    if (OnRealDisplay())
        QSKIP("the harness itself is checked on the offscreen run; here the time goes to the random run");
    const Player::Sabotage sabotage = [](ui::MainWindow& window) {
        auto armed = std::make_shared<bool>(false);
        for (int i = 0; i < kBoxCount; ++i) {
            QObject::connect(FindControl<ui::TextBox>(&window, "Text1", i), &ui::TextBox::clicked, &window,
                [armed](int index) { *armed = index == 5; });
            QObject::connect(FindControl<ui::Label>(&window, "Lblvalues", i), &ui::Label::clicked, &window,
                [armed](int index) { *armed = index == 5; });
        }
        ui::TextBox* box0 = FindControl<ui::TextBox>(&window, "Text1", 0);
        QObject::connect(
            FindControl<QPushButton>(&window, "Command3"), &QPushButton::clicked, &window, [armed, box0] {
                if (*armed)
                    box0->setBackColour(0x123456);
            });
    };
    for (std::uint64_t first = 1; first <= 3; ++first) {
        Outcome outcome;
        std::uint64_t seed = first;
        for (; seed < first + 2000 && !outcome.failure; seed += 100)
            outcome = Run(seed, 3000, sabotage);
        seed -= 100;
        QVERIFY2(outcome.failure, "no random sequence met the planted fault");

        const Shortened shortened = Shorten(outcome, sabotage);
        const std::string report = Report(seed, outcome, shortened);
        QVERIFY2(Replay(shortened.events, sabotage), report.c_str());
        QVERIFY2(shortened.events.size() >= 2 && shortened.events.size() <= 6, report.c_str());
        const Hit select = HitOf(shortened.events.front());
        QVERIFY2((select.kind == Hit::Box || select.kind == Hit::Value) && select.index == 5, report.c_str());
        // No single event can go: each one left out, the fault stays hidden.
        for (std::size_t leftOut = 0; leftOut < shortened.events.size(); ++leftOut) {
            std::vector<Event> fewer = shortened.events;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(leftOut));
            QVERIFY2(!Replay(fewer, sabotage), report.c_str());
        }
        QVERIFY2(report.find("HUEWELL_SEED=" + std::to_string(seed)) != std::string::npos, report.c_str());
        if (first == 1)
            std::printf("(as planted) a fault is reported as:\n  | %s\n",
                QString::fromStdString(report)
                    .trimmed()
                    .replace(QLatin1Char('\n'), QLatin1String("\n  | "))
                    .toUtf8()
                    .constData());
    }
}

int main(int argc, char* argv[])
{
    // How long a seed plays is the caller's choice (HUEWELL_EVENTS), so Qt
    // Test's five-minute watchdog must not cut a long run short; CTest keeps
    // its own limit on the default run.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(7 * 24 * 3600 * 1000LL));
    QApplication app(argc, argv);
    // The program's own style, as its entry sets it.
    ui::ApplyProgramStyle();
    RandomEventsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "random_events_test.moc"
