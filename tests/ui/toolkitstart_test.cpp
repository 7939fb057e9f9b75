// The one line said when the window system cannot be started, from the
// messages Qt gave on the way, or from the screen it gave.
#include "toolkitstart.h"

#include <QTest>

class ToolkitStartTest : public QObject {
    Q_OBJECT

private slots:
    void failedStartIsNamed_data();
    void failedStartIsNamed();
    void tooFewColoursAreRefused_data();
    void tooFewColoursAreRefused();
};

void ToolkitStartTest::failedStartIsNamed_data()
{
    // Qt's closing message when no platform plugin started; every row but the last ends with it,
    // and it spans several lines, which the described line must not.
    const QString gaveUp = QStringLiteral(
        "This application failed to start because no Qt platform plugin could be initialized. Reinstalling "
        "the application may fix this problem.\n\nAvailable platform plugins are: offscreen, xcb, wayland.");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("said");
    // The connection failure comes before the plugin load failure; the expected line names the
    // display taken from the first message, :55, rather than the load failure.
    QTest::newRow("X display not there") << QStringList {QStringLiteral("could not connect to display :55"),
        QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."),
        gaveUp} << QStringLiteral("cannot open the X display \":55\"");
    QTest::newRow("no Wayland compositor") << QStringList {
        QStringLiteral("Failed to create wl_display (No such file or directory)"),
        QStringLiteral("Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."),
        gaveUp} << QStringLiteral("cannot connect to the Wayland compositor");
    // "Could not find", unlike "Could not load", means the plugin is absent; this row expects a
    // package hint, while the vnc row expects the list that gaveUp gives as available.
    QTest::newRow("Wayland plugin missing")
        << QStringList {QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\""), gaveUp}
        << QStringLiteral("plugin \"wayland\" is not installed; install the Debian package qt6-wayland");
    QTest::newRow("other plugin missing")
        << QStringList {QStringLiteral("Could not find the Qt platform plugin \"vnc\" in \"\""), gaveUp}
        << QStringLiteral("plugin \"vnc\" is not installed (installed: offscreen, xcb, wayland)");
    // A load failure with no earlier reason is said as installed but not startable.
    QTest::newRow("plugin that does not load")
        << QStringList {QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
                                       "was found."),
               gaveUp}
        << QStringLiteral(
               "plugin \"xcb\" is installed but cannot be started; QT_DEBUG_PLUGINS=1 huewell shows why");
    // A message with no closing Qt summary after it is passed on after "cannot be started".
    QTest::newRow("plugin with a reason of its own")
        << QStringList {QStringLiteral("Could not find DRM device!")}
        << QStringLiteral("cannot be started: Could not find DRM device!");
}

void ToolkitStartTest::failedStartIsNamed()
{
    QFETCH(QStringList, messages);
    QFETCH(QString, said);
    const QString line = ui::DescribeFailedStart(messages);
    // contains rather than equality, so the line may carry more around the expected part; the
    // whole line is printed on failure.
    QVERIFY2(line.contains(said), qPrintable(line));
    QVERIFY2(!line.contains(QLatin1Char('\n')), "one line");
}

void ToolkitStartTest::tooFewColoursAreRefused_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("refused");
    // The boundary lies between 14 and 15 bits: 14 and below are refused, 15 and above accepted.
    QTest::newRow("8-bit colour map") << 8 << true;
    QTest::newRow("14 bits") << 14 << true;
    QTest::newRow("15 bits") << 15 << false;
    QTest::newRow("16 bits") << 16 << false;
    QTest::newRow("24 bits") << 24 << false;
    QTest::newRow("32 bits") << 32 << false;
}

void ToolkitStartTest::tooFewColoursAreRefused()
{
    QFETCH(int, depth);
    QFETCH(bool, refused);
    // An empty line means no problem; the display name given is :7, which a refusal must quote.
    const QString line = ui::ProblemAfterStart(depth, QStringLiteral(":7"));
    QCOMPARE(!line.isEmpty(), refused);
    if (refused) {
        // It names the display and its depth, in one line.
        QVERIFY2(
            line.contains(QStringLiteral("\":7\"")) && line.contains(QStringLiteral("%1-bit").arg(depth)),
            qPrintable(line));
        QVERIFY2(!line.contains(QLatin1Char('\n')), "one line");
    }
}

// Creates only a QCoreApplication, which these calls on strings and a number get by with.
QTEST_GUILESS_MAIN(ToolkitStartTest)
#include "toolkitstart_test.moc"
