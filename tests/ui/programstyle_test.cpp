// The program's style: the icons it makes only when first drawn are the
// ones Fusion would have given at once, and where the keyboard is shows in
// the design's highlight, as on the page.
#include "programstyle.h"

#include "highlight.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

// Installs the program style once, then compares it with references made on the spot. One check
// compares the application style's toolbar-extension icons with those of a separately created
// Fusion style, by available sizes, actual sizes and pixels. The other checks that the application
// palette's Highlight and HighlightedText, in both the Active and Inactive groups, match the
// design constants. Each check function takes its rows from its _data partner.
class ProgramStyleTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function, so every row sees the installed style and palette.
    void initTestCase() { ui::ApplyProgramStyle(); }
    void deferredIconsAreFusions_data();
    void deferredIconsAreFusions();
    void highlightIsTheDesigns_data();
    void highlightIsTheDesigns();
};

void ProgramStyleTest::deferredIconsAreFusions_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addRow("horizontal extension") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::addRow("vertical extension") << QStyle::SP_ToolBarVerticalExtensionButton;
}

void ProgramStyleTest::deferredIconsAreFusions()
{
    QFETCH(QStyle::StandardPixmap, which);
    // A separate Fusion instance gives the reference; the unique_ptr deletes it when the function
    // returns.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon expected = fusion->standardIcon(which);
    const QIcon icon = QApplication::style()->standardIcon(which);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    // Each of 16 and 32 px is checked at device pixel ratios 1.0 and 2.0, so an icon that differs
    // only at one scale still fails.
    for (const int size : {16, 32}) {
        QCOMPARE(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        QCOMPARE(icon.pixmap(size, 1.0).toImage(), expected.pixmap(size, 1.0).toImage());
        QCOMPARE(icon.pixmap(size, 2.0).toImage(), expected.pixmap(size, 2.0).toImage());
    }
}

void ProgramStyleTest::highlightIsTheDesigns_data()
{
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addRow("active window") << QPalette::Active;
    QTest::addRow("inactive window") << QPalette::Inactive;
}

void ProgramStyleTest::highlightIsTheDesigns()
{
    QFETCH(QPalette::ColorGroup, group);
    // Turns a design colour into a QColor by parsing its hex code with a leading "#".
    const auto shown = [](picker::ColourValue colour) {
        return QColor(QStringLiteral("#") + QString::fromStdString(picker::HexCodeOf(colour)));
    };
    const QPalette palette = QApplication::palette();
    QCOMPARE(palette.color(group, QPalette::Highlight), shown(design::kHighlight));
    QCOMPARE(palette.color(group, QPalette::HighlightedText), shown(design::kHighlightText));
}

QTEST_MAIN(ProgramStyleTest)
#include "programstyle_test.moc"
