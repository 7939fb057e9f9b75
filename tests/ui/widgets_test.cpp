// The widgets of ui/widgets/ that the windows are built from: what they
// store, how they paint it, and when they report clicks and changes.
#include "colourcode.h"
#include "label.h"
#include "scrollbar.h"
#include "syntheticmouse.h"
#include "textbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace ui;

namespace {

QColor PixelAt(QWidget* widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point);
}

// A white background behind the control under test, as on the main window.
void PaintWhite(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void textBoxKeepsWhatWasSetAndPaintsItResolved_data();
    void textBoxKeepsWhatWasSetAndPaintsItResolved();
    void textBoxReportsClicksAnywhereWithItsIndex_data();
    void textBoxReportsClicksAnywhereWithItsIndex();
    void tabLeavesASeveralLineBox();
    void labelPaintsOpaqueOrTransparentAndReportsClicksEitherWay_data();
    void labelPaintsOpaqueOrTransparentAndReportsClicksEitherWay();
    void labelWrapsAtTheTopAndClipsToItsBox();
    void scrollBarSetFromCodeRunsTheHandlerInsideTheCallOnlyOnChange();
    void scrollBarUserActionsMoveByOneAndReportTheChange_data();
    void scrollBarUserActionsMoveByOneAndReportTheChange();
    void scrollBarDragReportsOnceAtTheRelease();
    void focusedScrollBarIsMarked();
};

void WidgetsTest::textBoxKeepsWhatWasSetAndPaintsItResolved_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QColor>("painted");
    QTest::newRow("window-frame reference, one line") << 0 << picker::kWindowFrameColour << QColor(Qt::black);
    QTest::newRow("window-frame reference, several") << 1 << picker::kWindowFrameColour << QColor(Qt::black);
    QTest::newRow("red is the low byte") << 0 << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("blue is the high byte") << 1 << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("FF6600") << 0 << 0x0066FF << QColor(0xFF, 0x66, 0x00);
}

void WidgetsTest::textBoxKeepsWhatWasSetAndPaintsItResolved()
{
    QFETCH(int, lines);
    QFETCH(int, colour);
    QFETCH(QColor, painted);
    TextBox box(0, lines ? TextBox::Lines::Several : TextBox::Lines::One);
    box.resize(89, 89);
    box.setBackColour(colour);
    QCOMPARE(box.backColour(), colour);
    QCOMPARE(PixelAt(&box, {80, 80}), painted);
}

void WidgetsTest::textBoxReportsClicksAnywhereWithItsIndex_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("one line, centre") << 0 << QPoint(44, 44);
    QTest::newRow("one line, bottom right corner") << 0 << QPoint(88, 88);
    QTest::newRow("several lines, top left corner") << 1 << QPoint(0, 0);
    QTest::newRow("several lines, below the text") << 1 << QPoint(44, 85);
}

void WidgetsTest::textBoxReportsClicksAnywhereWithItsIndex()
{
    QFETCH(int, lines);
    QFETCH(QPoint, where);
    TextBox box(7, lines ? TextBox::Lines::Several : TextBox::Lines::One);
    box.resize(89, 89);
    box.setInitialText(QStringLiteral("abc\ndef\n"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy clicks(&box, &TextBox::clicked);
    QWidget* target = box.childAt(where);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&box, where));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().toInt(), 7);

    // Typing changes only the text.
    box.editor()->setFocus();
    QTest::keyClicks(box.editor(), QStringLiteral("xyz"));
    QVERIFY(box.text().contains(QStringLiteral("xyz")));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(box.backColour(), picker::kWhite);
}

void WidgetsTest::tabLeavesASeveralLineBox()
{
    QWidget window;
    auto* box = new TextBox(0, TextBox::Lines::Several, &window);
    auto* next = new TextBox(1, TextBox::Lines::One, &window);
    box->setGeometry(0, 0, 89, 89);
    next->setGeometry(100, 0, 89, 89);
    box->setInitialText(QStringLiteral("abc"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next->editor());
    QCOMPARE(box->text(), QStringLiteral("abc"));
}

void WidgetsTest::labelPaintsOpaqueOrTransparentAndReportsClicksEitherWay_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QColor>("painted");
    QTest::newRow("opaque shows its own background") << true << QColor(0xCC, 0xCC, 0xCC);
    QTest::newRow("transparent shows what lies behind") << false << QColor(Qt::white);
}

void WidgetsTest::labelPaintsOpaqueOrTransparentAndReportsClicksEitherWay()
{
    QFETCH(bool, opaque);
    QFETCH(QColor, painted);
    QWidget parent;
    PaintWhite(&parent);
    parent.resize(100, 40);
    auto* label = new Label(4, &parent);
    label->setGeometry(10, 10, 65, 17);
    label->setCentred(true);
    label->setText(QStringLiteral("FFFFFF"));
    label->setBackColour(picker::kHighlightGrey);
    label->setOpaque(opaque);
    QCOMPARE(label->backColour(), picker::kHighlightGrey);
    QCOMPARE(label->isOpaque(), opaque);
    QCOMPARE(PixelAt(&parent, {11, 25}), painted);

    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicks(label, &Label::clicked);
    for (const QPoint where : {QPoint(0, 0), QPoint(64, 16), QPoint(32, 8)})
        QTest::mouseClick(label, Qt::LeftButton, {}, where);
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(clicks.first().first().toInt(), 4);
}

void WidgetsTest::labelWrapsAtTheTopAndClipsToItsBox()
{
    QWidget parent;
    PaintWhite(&parent);
    parent.resize(200, 100);
    auto* label = new Label(-1, &parent);
    label->setGeometry(10, 10, 60, 30);
    label->setText(QStringLiteral("several words that cannot fit on one line of this box"));

    const QImage shot = parent.grab().toImage();
    auto inkInRows = [&](int top, int bottom, int left, int right) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (shot.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    };
    QVERIFY(inkInRows(10, 22, 10, 70)); // the first line sits at the top
    QVERIFY(inkInRows(24, 40, 10, 70)); // the text wrapped onto a second line
    QVERIFY(!inkInRows(40, 100, 0, 200)); // nothing below the box
    QVERIFY(!inkInRows(0, 100, 70, 200)); // nor to its right
}

void WidgetsTest::scrollBarSetFromCodeRunsTheHandlerInsideTheCallOnlyOnChange()
{
    ScrollBar bar;
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), picker::kLevelCount - 1);
    QList<int> seen;
    connect(&bar, &QScrollBar::valueChanged, this, [&] { seen << bar.value(); });
    bar.setValue(3);
    QCOMPARE(seen, QList<int>({3})); // ran inside the call, reading the new position
    bar.setValue(3);
    QCOMPARE(seen, QList<int>({3}));
    bar.setValue(0);
    QCOMPARE(seen, QList<int>({3, 0}));
}

void WidgetsTest::scrollBarUserActionsMoveByOneAndReportTheChange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("end");
    const int top = picker::kLevelCount - 1;
    QTest::newRow("right arrow") << 2 << "add-arrow" << 3;
    QTest::newRow("left arrow") << 2 << "sub-arrow" << 1;
    QTest::newRow("left arrow at 0 moves nothing") << 0 << "sub-arrow" << 0;
    QTest::newRow("trough right of the thumb") << 0 << "add-page" << 1;
    QTest::newRow("trough left of the thumb") << top << "sub-page" << top - 1;
    QTest::newRow("right key") << top - 1 << "key-right" << top;
    QTest::newRow("right key at the top moves nothing") << top << "key-right" << top;
    QTest::newRow("left key") << 1 << "key-left" << 0;
    QTest::newRow("up key") << 3 << "key-up" << 2;
    QTest::newRow("down key") << 3 << "key-down" << 4;
    QTest::newRow("page down key") << 1 << "key-pagedown" << 2;
}

void WidgetsTest::scrollBarUserActionsMoveByOneAndReportTheChange()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, end);
    ScrollBar bar;
    bar.resize(281, 17);
    bar.setValue(start);
    bar.show();
    QVERIFY(QTest::qWaitForWindowActive(&bar));
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);

    const std::map<QString, QStyle::SubControl> parts
        = {{"add-arrow", QStyle::SC_ScrollBarAddLine}, {"sub-arrow", QStyle::SC_ScrollBarSubLine},
            {"add-page", QStyle::SC_ScrollBarAddPage}, {"sub-page", QStyle::SC_ScrollBarSubPage}};
    const std::map<QString, Qt::Key> keys = {{"key-right", Qt::Key_Right}, {"key-left", Qt::Key_Left},
        {"key-up", Qt::Key_Up}, {"key-down", Qt::Key_Down}, {"key-pagedown", Qt::Key_PageDown}};
    if (parts.count(action)) {
        const QRect part = bar.subControlRect(parts.at(action));
        QVERIFY(!part.isEmpty());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, part.center());
    } else {
        bar.setFocus();
        QTest::keyClick(&bar, keys.at(action));
    }

    QCOMPARE(bar.value(), end);
    QCOMPARE(changes.count(), start == end ? 0 : 1);
}

void WidgetsTest::scrollBarDragReportsOnceAtTheRelease()
{
    ScrollBar bar;
    bar.resize(281, 17);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);

    const QPoint thumb = bar.subControlRect(QStyle::SC_ScrollBarSlider).center();
    const QPoint farEnd = bar.subControlRect(QStyle::SC_ScrollBarAddPage).center();
    SendMouse(&bar, QEvent::MouseButtonPress, thumb, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        SendMouse(&bar, QEvent::MouseMove, thumb + (farEnd - thumb) * step / 4, Qt::LeftButton);
    QVERIFY(bar.sliderPosition() > 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(bar.value(), 0);

    SendMouse(&bar, QEvent::MouseButtonRelease, farEnd, Qt::NoButton);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(bar.value(), bar.sliderPosition());
    QVERIFY(bar.value() > 0);
}

void WidgetsTest::focusedScrollBarIsMarked()
{
    QWidget window;
    auto* bar = new ScrollBar(&window);
    auto* other = new ScrollBar(&window);
    bar->setGeometry(0, 0, 281, 17);
    other->setGeometry(0, 30, 281, 17);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    const QImage unfocused = bar->grab().toImage();
    bar->setFocus();
    QVERIFY(bar->hasFocus());
    QVERIFY(bar->grab().toImage() != unfocused);
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
