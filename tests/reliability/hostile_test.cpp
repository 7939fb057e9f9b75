// Hostile use of the real windows: a megabyte pasted into a box, the main
// window squeezed to almost nothing and blown up, and the information
// windows opened and closed hundreds of times.
#include "eventloop.h"
#include "infowindowopener.h"
#include "liveobjects.h"
#include "mainwindow.h"
#include "mainwindowlayout.h"
#include "player.h"
#include "programstyle.h"
#include "textbox.h"
#include "textlimits.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <cstdio>

using namespace reliability;

namespace {

Event Click(Target target, int index)
{
    Event e;
    e.target = target;
    e.index = index;
    return e;
}

Event Paste(std::string text)
{
    Event e;
    e.action = Action::Paste;
    e.text = std::move(text);
    return e;
}

// About 1 MiB of text: hex codes, words, a long unbroken run, line breaks
// (which a one-line box keeps as they come), and characters beyond ASCII.
std::string Megabyte()
{
    const std::string pieces[] = {"FF6600 ", "the websafe colour picker ", std::string(300, 'W'), "\n",
        "\xE4\xB8\xAD\xE6\x96\x87 ", "\xF0\x9F\x8E\xA8", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 "};
    std::string text;
    for (std::size_t k = 0; text.size() < (1u << 20); ++k)
        text += pieces[k % std::size(pieces)];
    return text;
}

#define CHECK_PLAYER(expression)                                                                             \
    do {                                                                                                     \
        if (const auto failure = (expression))                                                               \
            QFAIL((failure->category + ": " + failure->detail).c_str());                                     \
    } while (false)

} // namespace

class HostileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aMegabytePasteChangesNothingElse_data();
    void aMegabytePasteChangesNothingElse();
    void squeezingAndMaximisingMovesNothing_data();
    void squeezingAndMaximisingMovesNothing();
    void openingAndClosingLeavesMemoryFlat_data();
    void openingAndClosingLeavesMemoryFlat();
};

void HostileTest::initTestCase()
{
    InstallWarningWatch();
    QVERIFY2(CountLiveObjects(), "QtCore offers no hook to count its objects");
}

void HostileTest::aMegabytePasteChangesNothingElse_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("kept"); // characters the box keeps, -1 for all
    QTest::newRow("box 0, several lines") << 0 << -1;
    QTest::newRow("box 4, one line") << 4 << design::kOneLineTextLimit;
}

void HostileTest::aMegabytePasteChangesNothingElse()
{
    QFETCH(int, box);
    QFETCH(int, kept);
    Player player;
    // Colours everywhere, the focus in the box, another box selected.
    Event random = Click(Target::Button, static_cast<int>(Command::Random));
    random.drawSeed = 99;
    CHECK_PLAYER(player.play(random));
    CHECK_PLAYER(player.play(Click(Target::Box, box)));
    CHECK_PLAYER(player.play(Click(Target::Value, 7)));

    const std::string text = Megabyte();
    CHECK_PLAYER(player.play(Paste(text)));
    CHECK_PLAYER(player.checkPaint());
    // What lands is the paste, or as much of its start as the box keeps,
    // exactly as it was, where the click left the cursor in box 0's sample.
    const QString pasted = QString::fromStdString(text);
    const QString landed = kept < 0 ? pasted : pasted.left(kept);
    QVERIFY2(player.box(box)->text().contains(landed), "the box does not hold the paste as it was");
    if (kept >= 0)
        QCOMPARE(player.box(box)->text().size(), kept);

    // Still answering: White repaints every box, the full one too, and a
    // click selects its box; the model checks both.
    CHECK_PLAYER(player.play(Click(Target::Button, static_cast<int>(Command::White))));
    CHECK_PLAYER(player.play(Click(Target::Box, (box + 1) % kBoxCount)));
    CHECK_PLAYER(player.checkPaint());
}

void HostileTest::squeezingAndMaximisingMovesNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("1 x 1") << QSize(1, 1) << false;
    QTest::newRow("almost nothing") << QSize(24, 12) << false;
    QTest::newRow("narrower than the boxes") << QSize(500, 300) << false;
    QTest::newRow("maximised") << QSize() << true;
    QTest::newRow("larger than the screen") << QSize(3000, 2000) << false;
}

void HostileTest::squeezingAndMaximisingMovesNothing()
{
    QFETCH(QSize, size);
    QFETCH(bool, maximised);
    Player player;
    CHECK_PLAYER(player.play(Click(Target::Box, 5)));
    ui::MainWindow& window = player.window();
    const QSize normal = window.size();

    if (maximised)
        window.showMaximized();
    else
        window.resize(size);
    QTest::qWait(10);
    LetTheLoopRun();
    QVERIFY(maximised ? window.isMaximized() : window.size() != normal);
    CHECK_PLAYER(player.checkLayout());
    if (window.centralWidget()->width() >= layout::kClientWidth
        && window.centralWidget()->height() >= layout::kClientHeight)
        CHECK_PLAYER(player.checkPaint()); // more white background, every control painted where it was

    window.showNormal();
    window.resize(normal);
    QTest::qWait(10);
    LetTheLoopRun();
    CHECK_PLAYER(player.checkAll());
    CHECK_PLAYER(player.play(Click(Target::Value, 2))); // and it still answers
    CHECK_PLAYER(player.checkPaint());
}

void HostileTest::openingAndClosingLeavesMemoryFlat_data()
{
    QTest::addColumn<int>("which");
    for (int which = 0; which < design::kInfoWindowCount; ++which)
        QTest::newRow(design::InfoWindow(which).name.data()) << which;
}

void HostileTest::openingAndClosingLeavesMemoryFlat()
{
    QFETCH(int, which);
    const auto window = static_cast<ui::InfoWindowId>(which);
    const int kCycles = qEnvironmentVariableIntValue("HUEWELL_CYCLES") > 0
        ? qEnvironmentVariableIntValue("HUEWELL_CYCLES")
        : 500;
    ui::MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto cycle = [&] {
        main.infoWindows().show(window); // what the menu entry runs
        QWidget* shown = main.infoWindows().window(window);
        if (!shown)
            return false;
        QCoreApplication::processEvents();
        shown->windowHandle()->close(); // as its close box does
        LetTheLoopRun();
        return !main.infoWindows().window(window);
    };
    // The first openings fill the caches of fonts, pictures and styles.
    for (int i = 0; i < 20; ++i)
        QVERIFY(cycle());
    const MemoryFigures before = TakeMemoryFigures();
    for (int i = 0; i < kCycles; ++i) {
        QVERIFY2(cycle(), "the window did not open and close");
        if ((i + 1) % 500 == 0 && qEnvironmentVariableIsSet("HUEWELL_CYCLES"))
            std::printf("  %d: %s\n", i + 1, TakeMemoryFigures().describe().c_str());
    }
    const MemoryFigures after = TakeMemoryFigures();

    std::printf("memory %s x%d: before %s; after %s; heap %+lld bytes\n", QTest::currentDataTag(), kCycles,
        before.describe().c_str(), after.describe().c_str(),
        static_cast<long long>(after.heapBytes - before.heapBytes));
    QCOMPARE(after.liveObjects, before.liveObjects);
    QCOMPARE(after.liveWidgets, before.liveWidgets);
    // The sanitizer's allocator counts the bytes in use exactly. glibc's
    // figures also move with fragmentation and Qt's caches still settling, by
    // a few dozen bytes a cycle; a window, a widget or any QObject left behind
    // each time would pass either bound many times over.
#if defined(__SANITIZE_ADDRESS__)
    constexpr std::int64_t kAllowance = 4 * 1024;
#else
    constexpr std::int64_t kAllowance = 48 * 1024;
#endif
    QVERIFY2(after.heapBytes - before.heapBytes < kAllowance, "the heap grew over the cycles");
    QVERIFY(TakeUnexpectedWarnings().isEmpty());
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::ApplyProgramStyle();
    HostileTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "hostile_test.moc"
