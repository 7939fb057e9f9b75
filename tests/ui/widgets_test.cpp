// The widgets of ui/widgets/ that the windows are built from: what they
// store, how they paint it, and when they report clicks and changes.
#include "colourcode.h"
#include "contrast.h"
#include "label.h"
#include "scrollbar.h"
#include "syntheticmouse.h"
#include "textbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace ui;

namespace {

QColor PixelAt(QWidget* widget, QPoint point)
{
    // grab renders the widget into a pixmap, so this works whether or not the widget has been
    // shown.
    return widget->grab().toImage().pixelColor(point);
}

// A white background behind the control under test, as on the main window.
void PaintWhite(QWidget* widget)
{
    // Without auto-fill the Window colour is not painted, and a transparent label would show no
    // white behind it.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

// A hex code as the main window shows one: centred in its box, over the
// window's white, with a text field on each side that the keyboard can
// reach, the first of them holding it.
struct HexCodeWindow {
    // index 4 is what Label::clicked reports; -1 makes a label without an index; opaque is passed
    // on to setOpaque.
    explicit HexCodeWindow(int index = 4, bool opaque = false)
    {
        PaintWhite(&window);
        window.resize(220, 40);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 60, 20);
        label = new Label(index, &window);
        // The label sits between the two fields, at (70, 10), 65 by 17; its own coordinates (32,
        // 8) are used as its middle in the tests.
        label->setGeometry(70, 10, 65, 17);
        label->setCentred(true);
        label->setText(QStringLiteral("FF6600"));
        label->setBackColour(picker::kHighlightGrey);
        label->setOpaque(opaque);
        after = new QLineEdit(&window);
        after->setGeometry(150, 0, 60, 20);
        // Only the two fields are in the tab order, so Tab goes straight from before to after.
        QWidget::setTabOrder(before, after);
    }

    // Shown, with the keyboard in the first field.
    bool show()
    {
        window.show();
        // A false return makes the caller's QVERIFY fail instead of clicking into a window without
        // the keyboard.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        before->setFocus();
        return before->hasFocus();
    }

    QImage shot() { return window.grab().toImage(); }

    QWidget window;
    QLineEdit* before = nullptr;
    Label* label = nullptr;
    QLineEdit* after = nullptr;
};

// The mouse as a user moves it over the label: the left button held from
// `from` to `to` (a drag), or a double or triple click at `from`, each
// press with a time after the last.
void Gesture(Label* label, const QString& gesture, QPoint from, QPoint to)
{
    // Each event gets ++time, so timestamps run 1001, 1002 and on, each later than the one before.
    ulong time = 1000;
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(++time);
        QApplication::sendEvent(label, &event);
    };
    if (gesture == QLatin1String("drag")) {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        return;
    }
    const int clicks = gesture == QLatin1String("triple click") ? 3 : 2;
    for (int click = 1; click <= clicks; ++click) {
        // The second click is sent as a double-click event in place of its press; a triple click
        // then sends a plain press again, so a triple is press, double click, press, each followed
        // by a release.
        send(click == 2 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from, Qt::NoButton);
    }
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
    void hexCodeIsSelectedByTheMouse_data();
    void hexCodeIsSelectedByTheMouse();
    void plainClickOnAHexCodeSelectsNothing_data();
    void plainClickOnAHexCodeSelectsNothing();
    void selectedHexCodeIsCopied_data();
    void selectedHexCodeIsCopied();
    void tabFromASelectedHexCodeGoesOnFromTheKeyboardsPlace();
    void aNewCaptionComesWithoutTheOldSelection();
    void labelsWithoutAnIndexSelectNothing();
    void scrollBarSetFromCodeRunsTheHandlerInsideTheCallOnlyOnChange();
    void scrollBarUserActionsMoveByOneAndReportTheChange_data();
    void scrollBarUserActionsMoveByOneAndReportTheChange();
    void scrollBarDragReportsOnceAtTheRelease();
    void focusedScrollBarIsMarked();
    void focusedBoxIsRingedOnEveryColour();
};

void WidgetsTest::textBoxKeepsWhatWasSetAndPaintsItResolved_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QColor>("painted");
    QTest::newRow("window-frame reference, one line") << 0 << picker::kWindowFrameColour << QColor(Qt::black);
    QTest::newRow("window-frame reference, several") << 1 << picker::kWindowFrameColour << QColor(Qt::black);
    // The colour int keeps red in the low byte and blue in the high byte: 0x0066FF has FF in the
    // low byte, 66 next and 00 on top, which is painted as (FF, 66, 00).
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
    // (80, 80) lies near the corner of the 89 by 89 box, away from any text.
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
    // The click goes to whichever child lies under the point, in that child's own coordinates, so
    // the box must report clicks arriving through any of its children.
    QWidget* target = box.childAt(where);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&box, where));
    QCOMPARE(clicks.count(), 1);
    // The signal's first argument is the index given to the constructor, 7.
    QCOMPARE(clicks.first().first().toInt(), 7);

    // Typing changes only the text.
    box.editor()->setFocus();
    QTest::keyClicks(box.editor(), QStringLiteral("xyz"));
    QVERIFY(box.text().contains(QStringLiteral("xyz")));
    // Typing adds no click and leaves the colour at kWhite, the value it has without
    // setBackColour.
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
    // Tab is sent to whatever holds the keyboard inside the box; it must move on to next's editor
    // and not be typed, so the text stays abc.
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
    // (11, 25) in the parent is (1, 15) in the label, inside its lower left corner where no glyph
    // reaches, so it shows the label's background or the parent's white.
    QCOMPARE(PixelAt(&parent, {11, 25}), painted);

    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicks(label, &Label::clicked);
    // Top-left corner, bottom-right pixel of the 65 by 17 label, and its middle: each counts as a
    // click, opaque or not.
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
    // True when any pixel in rows [top, bottom) and columns [left, right) has lightness below 128,
    // i.e. counts as ink.
    auto inkInRows = [&](int top, int bottom, int left, int right) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (shot.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    };
    // The label covers x 10 to 69 and y 10 to 39; rows 22 and 23 are left unchecked, as the gap
    // between lines.
    QVERIFY(inkInRows(10, 22, 10, 70)); // the first line sits at the top
    QVERIFY(inkInRows(24, 40, 10, 70)); // the text wrapped onto a second line
    QVERIFY(!inkInRows(40, 100, 0, 200)); // nothing below the box
    QVERIFY(!inkInRows(0, 100, 70, 200)); // nor to its right
}

void WidgetsTest::hexCodeIsSelectedByTheMouse_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("selected");
    // 1 for a double or triple click, 0 for a drag.
    QTest::addColumn<int>("clicks"); // what reaches the box: the first click of a double or triple one
    // The label's middle is the boundary after the third character.
    const QPoint middle(32, 8);
    QTest::newRow("double click") << "double click" << middle << middle << "FF6600" << 1;
    QTest::newRow("triple click") << "triple click" << middle << middle << "FF6600" << 1;
    QTest::newRow("drag across from the left") << "drag" << QPoint(1, 8) << QPoint(64, 8) << "FF6600" << 0;
    QTest::newRow("drag from the middle to the right") << "drag" << middle << QPoint(64, 8) << "600" << 0;
    QTest::newRow("drag from the middle to the left") << "drag" << middle << QPoint(1, 8) << "FF6" << 0;
    // Dragged from the right end to a point left of and below the label, the selection takes every
    // character.
    QTest::newRow("drag beyond the box") << "drag" << QPoint(64, 8) << QPoint(-30, 40) << "FF6600" << 0;
}

void WidgetsTest::hexCodeIsSelectedByTheMouse()
{
    QFETCH(QString, gesture);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, selected);
    QFETCH(int, clicks);
    HexCodeWindow shown;
    QVERIFY(shown.show());
    Label* label = shown.label;
    const QImage unselected = label->grab().toImage();
    QSignalSpy clicked(label, &Label::clicked);

    Gesture(label, gesture, from, to);

    QCOMPARE(label->selectedText(), selected);
    // The double or triple click's first press counts as one click, the rest do not, and a drag
    // counts none.
    QCOMPARE(clicked.count(), clicks);
    // The keyboard has come to the label, so that Ctrl+C reaches it.
    QCOMPARE(QApplication::focusWidget(), label);
    // The selected characters stand on the highlight, above the glyphs; the
    // rest of the label is as it was.
    const QImage shot = label->grab().toImage();
    const QColor highlight = label->palette().color(QPalette::Highlight);
    int highlighted = 0;
    // Along the label's top row each column must either be the palette's highlight colour or match
    // the unselected image exactly.
    for (int x = 0; x < shot.width(); ++x) {
        if (shot.pixelColor(x, 0) == highlight)
            ++highlighted;
        else
            QCOMPARE(shot.pixelColor(x, 0), unselected.pixelColor(x, 0));
    }
    const int whole = QFontMetrics(label->font()).horizontalAdvance(label->text());
    // The highlighted width is the share of the text's advance the selection takes, within 2
    // pixels: an advance of 48 with "600" selected expects 22 to 26 columns.
    QVERIFY2(highlighted >= whole * selected.size() / 6 - 2 && highlighted <= whole * selected.size() / 6 + 2,
        qPrintable(QStringLiteral("%1 columns highlighted of %2").arg(highlighted).arg(whole)));
    QVERIFY(shot != unselected);
}

void WidgetsTest::plainClickOnAHexCodeSelectsNothing_data()
{
    QTest::addColumn<bool>("opaque"); // highlighted as the selected box's, or not
    QTest::addColumn<QPoint>("moved"); // how far the hand shook while clicking
    QTest::addColumn<bool>("selectedBefore"); // whether a selection was made before the click
    QTest::newRow("highlighted") << true << QPoint() << false;
    QTest::newRow("transparent") << false << QPoint() << false;
    // A press and release 2 pixels right and 1 down is still a click and selects nothing.
    QTest::newRow("a hand that shakes") << false << QPoint(2, 1) << false;
    QTest::newRow("highlighted, after a selection") << true << QPoint() << true;
    QTest::newRow("transparent, after a selection") << false << QPoint() << true;
}

void WidgetsTest::plainClickOnAHexCodeSelectsNothing()
{
    QFETCH(bool, opaque);
    QFETCH(QPoint, moved);
    QFETCH(bool, selectedBefore);
    HexCodeWindow shown(4, opaque);
    QVERIFY(shown.show());
    Label* label = shown.label;
    const QImage before = shown.shot();
    // A known clipboard text, to prove the click copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    if (selectedBefore) {
        // Selects first, then gives the keyboard back to the first field, which must drop the
        // selection before the click.
        Gesture(label, QStringLiteral("double click"), QPoint(32, 8), QPoint(32, 8));
        QCOMPARE(label->selectedText(), QStringLiteral("FF6600"));
        shown.before->setFocus();
        QCOMPARE(label->selectedText(), QString()); // the selection went with the keyboard
    }
    QSignalSpy clicked(label, &Label::clicked);

    const QPoint at(32, 8);
    QTest::mousePress(label, Qt::LeftButton, {}, at);
    SendMouse(label, QEvent::MouseMove, at + moved, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton, {}, at + moved);

    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 4);
    QCOMPARE(label->selectedText(), QString());
    // The keyboard stays in the first field, unlike after a selecting gesture.
    QCOMPARE(QApplication::focusWidget(), shown.before);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    // Pixel for pixel, the window looks as it did before the click.
    QVERIFY(shown.shot() == before);
}

void WidgetsTest::selectedHexCodeIsCopied_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("copied");
    QTest::newRow("Ctrl+C after a double click") << "Ctrl+C" << "double click" << "FF6600";
    QTest::newRow("menu after a double click") << "menu" << "double click" << "FF6600";
    // The drag runs from the middle to (64, 8), taking the last three characters; a double click
    // ignores the end point.
    QTest::newRow("Ctrl+C after a drag") << "Ctrl+C" << "drag" << "600";
    QTest::newRow("menu after a drag") << "menu" << "drag" << "600";
    // Ctrl+A widens the dragged 600 to the whole code before copying.
    QTest::newRow("Ctrl+A, then Ctrl+C") << "Ctrl+A Ctrl+C" << "drag" << "FF6600";
    QTest::newRow("menu's Select All, then Copy") << "menu all" << "drag" << "FF6600";
}

void WidgetsTest::selectedHexCodeIsCopied()
{
    QFETCH(QString, how);
    QFETCH(QString, gesture);
    const QPoint from(32, 8); // the label's middle
    QFETCH(QString, copied);
    HexCodeWindow shown;
    QVERIFY(shown.show());
    Label* label = shown.label;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Gesture(label, gesture, from, QPoint(64, 8));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before")); // selecting copies nothing

    // The entry of the label's menu named `entry`, chosen.
    const auto choose = [&](const char* entry) {
        // Opens the label's menu at its middle, as a right click would, then picks the entry whose
        // object name is `entry`.
        QContextMenuEvent event(QContextMenuEvent::Mouse, from, label->mapToGlobal(from));
        QApplication::sendEvent(label, &event);
        // QPointer becomes null if triggering the action deletes the menu.
        const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "the hex code's menu did not open");
        auto* action = menu->findChild<QAction*>(QLatin1String(entry));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        menu->close();
    };
    if (how == QLatin1String("Ctrl+C")) {
        // Keys go to the focus widget, which the selecting gesture has made the label.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    } else if (how == QLatin1String("Ctrl+A Ctrl+C")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    } else {
        if (how == QLatin1String("menu all"))
            choose("select-all");
        choose("edit-copy");
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // The copied text must also still be the selection, whichever way it was copied.
    QCOMPARE(label->selectedText(), copied); // the menu leaves the selection where it was
}

void WidgetsTest::tabFromASelectedHexCodeGoesOnFromTheKeyboardsPlace()
{
    HexCodeWindow shown;
    QVERIFY(shown.show());
    // NoFocus keeps Tab from stopping on the label, though a selecting gesture still gives it the
    // keyboard.
    QCOMPARE(shown.label->focusPolicy(), Qt::NoFocus); // never a stop of the tab order
    Gesture(shown.label, QStringLiteral("double click"), QPoint(32, 8), QPoint(32, 8));
    QCOMPARE(QApplication::focusWidget(), shown.label);

    QTest::keyClick(shown.label, Qt::Key_Tab);
    // Tab from the label goes on to the field after it, and the selection is dropped on the way.
    QCOMPARE(QApplication::focusWidget(), shown.after);
    QCOMPARE(shown.label->selectedText(), QString());

    // Nothing selected in a label's menu: nothing to copy.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(32, 8), shown.label->mapToGlobal(QPoint(32, 8)));
    QApplication::sendEvent(shown.label, &event);
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // With nothing selected the Copy entry is there but disabled.
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("edit-copy"))->isEnabled());
    menu->close();
}

void WidgetsTest::aNewCaptionComesWithoutTheOldSelection()
{
    // A slider that moves while the code is selected rewrites it; moved
    // back, the code reads as before but nobody selected it.
    HexCodeWindow shown;
    QVERIFY(shown.show());
    const QImage unselected = shown.label->grab().toImage();
    Gesture(shown.label, QStringLiteral("double click"), QPoint(32, 8), QPoint(32, 8));
    QCOMPARE(shown.label->selectedText(), QStringLiteral("FF6600"));

    shown.label->setText(QStringLiteral("336699"));
    // Any new text drops the selection at once.
    QCOMPARE(shown.label->selectedText(), QString());
    (void)shown.label->grab(); // painted with its new caption
    shown.label->setText(QStringLiteral("FF6600"));
    QCOMPARE(shown.label->selectedText(), QString());
    QVERIFY(shown.label->grab().toImage() == unselected);
}

void WidgetsTest::labelsWithoutAnIndexSelectNothing()
{
    // The level labels and the information windows' texts stay plain text.
    HexCodeWindow shown(-1);
    QVERIFY(shown.show());
    const QImage before = shown.shot();
    for (const char* gesture : {"double click", "drag"})
        Gesture(shown.label, QLatin1String(gesture), QPoint(1, 8), QPoint(64, 8));
    QCOMPARE(shown.label->selectedText(), QString());
    QCOMPARE(QApplication::focusWidget(), shown.before);
    QVERIFY(shown.shot() == before);
}

void WidgetsTest::scrollBarSetFromCodeRunsTheHandlerInsideTheCallOnlyOnChange()
{
    ScrollBar bar;
    QCOMPARE(bar.minimum(), 0);
    // The range spans the colour levels, 0 to kLevelCount - 1.
    QCOMPARE(bar.maximum(), picker::kLevelCount - 1);
    QList<int> seen;
    connect(&bar, &QScrollBar::valueChanged, this, [&] { seen << bar.value(); });
    bar.setValue(3);
    // The handler runs within setValue and already reads the new value; setting the same value
    // again reports nothing.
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
    // The highest level, used to show that the right key at the top moves nothing.
    const int top = picker::kLevelCount - 1;
    QTest::newRow("right arrow") << 2 << "add-arrow" << 3;
    QTest::newRow("left arrow") << 2 << "sub-arrow" << 1;
    QTest::newRow("left arrow at 0 moves nothing") << 0 << "sub-arrow" << 0;
    QTest::newRow("trough right of the thumb") << 0 << "add-page" << 1;
    // A click in the trough moves by one level, as an arrow does.
    QTest::newRow("trough left of the thumb") << top << "sub-page" << top - 1;
    QTest::newRow("right key") << top - 1 << "key-right" << top;
    QTest::newRow("right key at the top moves nothing") << top << "key-right" << top;
    QTest::newRow("left key") << 1 << "key-left" << 0;
    // Up lowers the value and Down raises it, each by one.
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
    // Mouse actions click the centre of the named part; key actions need the bar to hold the
    // keyboard first.
    if (parts.count(action)) {
        const QRect part = bar.subControlRect(parts.at(action));
        QVERIFY(!part.isEmpty());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, part.center());
    } else {
        bar.setFocus();
        QTest::keyClick(&bar, keys.at(action));
    }

    QCOMPARE(bar.value(), end);
    // A move reports exactly once; a blocked one reports nothing.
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
    // While dragging, the slider position moves but the value stays 0 and nothing is reported.
    QCOMPARE(bar.value(), 0);

    SendMouse(&bar, QEvent::MouseButtonRelease, farEnd, Qt::NoButton);
    QCOMPARE(changes.count(), 1);
    // The release reports once and makes the value the position the drag reached.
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
    // The same bar must look different with and without the keyboard.
    QVERIFY(bar->grab().toImage() != unfocused);
}

namespace {

double Contrast(const QColor& a, const QColor& b)
{
    // Turns each QColor into a testsupport::Rgb of its red, green and blue, the form ContrastRatio
    // takes.
    const auto rgb = [](const QColor& c) { return testsupport::Rgb{c.red(), c.green(), c.blue()}; };
    return testsupport::ContrastRatio(rgb(a), rgb(b));
}

} // namespace

// The box with the keyboard shows it on every web-safe colour: along each
// side a ring just inside the edge stands out at 3:1 or more, as a focus
// indication must, with the box's colour at the edge outside it, whatever
// the neighbours' colours; without the keyboard the box is its colour to
// the edge.
void WidgetsTest::focusedBoxIsRingedOnEveryColour()
{
    QWidget window;
    auto* box = new TextBox(0, TextBox::Lines::One, &window);
    auto* other = new QLineEdit(&window);
    box->setGeometry(0, 0, 89, 89);
    other->setGeometry(100, 0, 60, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The box is 89 by 89, so the sides' middles are at 44 and the far edges at 88.
    const int w = box->width(), h = box->height();
    // Along each side, from its middle: a step along it, the edge, and the
    // way in from the edge.
    const struct {
        QPoint edge, along, in;
    } sides[] = {{{0, h / 2}, {0, 1}, {1, 0}}, {{w - 1, h / 2}, {0, 1}, {-1, 0}}, {{w / 2, 0}, {1, 0}, {0, 1}},
        {{w / 2, h - 1}, {1, 0}, {0, -1}}};
    // Every combination of levels, kLevelCount cubed colours, with back as the expected pixel
    // colour and ComposeColour's value as what the box is given.
    for (int red = 0; red < picker::kLevelCount; ++red) {
        for (int green = 0; green < picker::kLevelCount; ++green) {
            for (int blue = 0; blue < picker::kLevelCount; ++blue) {
                const QColor back(picker::Intensity(red), picker::Intensity(green), picker::Intensity(blue));
                box->setBackColour(picker::ComposeColour(red, green, blue));
                // Moving the keyboard away first makes each unfocused image free of the last
                // colour's ring.
                other->setFocus();
                const QImage unfocused = box->grab().toImage();
                box->editor()->setFocus();
                const QImage focused = box->grab().toImage();
                for (const auto& side : sides) {
                    double ring = 0;
                    // Eight pixels from the middle along each side: the edge pixel is the box's
                    // colour in both images, the pixel inside it only when unfocused.
                    for (int step = 0; step < 8; ++step) {
                        const QPoint edge = side.edge + step * side.along;
                        QCOMPARE(unfocused.pixelColor(edge), back);
                        QCOMPARE(unfocused.pixelColor(edge + side.in), back);
                        QCOMPARE(focused.pixelColor(edge), back);
                        // The best of the eight inner pixels counts, so the ring has to reach 3:1
                        // somewhere near each side's middle.
                        ring = std::max(ring, Contrast(focused.pixelColor(edge + side.in), back));
                    }
                    QVERIFY2(ring >= 3.0, qPrintable(QStringLiteral("on %1 at (%2, %3): %4:1")
                                                         .arg(back.name())
                                                         .arg(side.edge.x())
                                                         .arg(side.edge.y())
                                                         .arg(ring)));
                }
            }
        }
    }
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
