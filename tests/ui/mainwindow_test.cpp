// The main window on real widgets: where its controls stand, what it shows
// when it opens, the picker's rules driven through real mouse and key
// events, the tab order, the menu bar, and how the program's windows close.
#include "colourcode.h"
#include "designtexts.h"
#include "frame.h"
#include "hangguard.h"
#include "label.h"
#include "mainform.h"
#include "mainwindow.h"
#include "mainwindowlayout.h"
#include "picture.h"
#include "programicon.h"
#include "scriptedrandom.h"
#include "scrollbar.h"
#include "syntheticmouse.h"
#include "textbox.h"
#include "windowfinder.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace ui;
using picker::ColourValue;
using texts::BookTitle;
using texts::kBookCount;

namespace {

QRect ToQRect(const layout::Rect& r)
{
    // Copies the layout rectangle field by field into a QRect.
    return QRect(r.x, r.y, r.w, r.h);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlStandsAtItsPlace_data();
    void everyControlStandsAtItsPlace();
    void opensWithTheCheckerboardAndBox0Highlighted();
    void resizingMovesNothing();

    void clickingABoxRunsTheCascadeOnTheRealControls();
    void clickingAReferenceBoxAfterStartUpMovesOnlyTheHighlight();
    void clickingAValueLabelSelectsItsBox();
    void oneHexCodeAtATimeShowsASelection();
    void sliderActionsRecolourTheSelectedBox_data();
    void sliderActionsRecolourTheSelectedBox();
    void aThumbDragRecoloursOnlyAtTheRelease();
    void buttonsRecolourTheGrid();
    void randomFollowsItsDrawsOnTheRealControls();
    void typingChangesOnlyTheText();

    void tabWalksBoxesButtonsAndSlidersBothWays_data();
    void tabWalksBoxesButtonsAndSlidersBothWays();
    void aHexCodeLetsGoOfItsSelectionWhenTheKeyboardGoesOnFromTheMenuBar();
    void menuBarHasExitAboutAndTheAdverts();
    void accessibleNamesAndDescriptions();

    void closingTheMainWindowLeavesTheOthersOpenUntilTheLast();
    void exitEndsTheProgramClosingEveryWindow();

private:
    // Colour boxes and their hex labels are arrays of nine controls, found by name and index.
    TextBox* box(int i) const { return FindControl<TextBox>(m_window, "Text1", i); }
    Label* value(int i) const { return FindControl<Label>(m_window, "Lblvalues", i); }
    ScrollBar* slider(int c) const
    {
        // Channel 0 is red, 1 green and 2 blue, named HScroll1 to HScroll3.
        return FindControl<ScrollBar>(m_window, QStringLiteral("HScroll%1").arg(c + 1));
    }
    QPushButton* button(const char* name) const { return FindControl<QPushButton>(m_window, name); }
    void clickSliderPart(int c, QStyle::SubControl part);
    void expectBox(int i, ColourValue colour, const char* hex);
    void expectSliders(int red, int green, int blue);

    // Supplies the draws the random button takes; each test fills it only if it needs them.
    ScriptedRandom m_random;
    MainWindow* m_window = nullptr;
};

void MainWindowTest::init()
{
    m_random.values.clear();
    // init runs before every test function and every data row, so each one starts on a newly built
    // window.
    m_window = new MainWindow(&m_random);
    m_window->show();
    // The focus checks depend on the window being active.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void MainWindowTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void MainWindowTest::clickSliderPart(int c, QStyle::SubControl part)
{
    ScrollBar* bar = slider(c);
    // Clicks the centre of the given part: the arrows for SubLine and AddLine, the trough for
    // SubPage and AddPage.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->subControlRect(part).center());
}

void MainWindowTest::expectBox(int i, ColourValue colour, const char* hex)
{
    // A box is checked both by its colour and by the hex code shown beneath it.
    QCOMPARE(box(i)->backColour(), colour);
    QCOMPARE(value(i)->text(), QString::fromLatin1(hex));
}

void MainWindowTest::expectSliders(int red, int green, int blue)
{
    QCOMPARE(slider(0)->value(), red);
    QCOMPARE(slider(1)->value(), green);
    QCOMPARE(slider(2)->value(), blue);
    // Maps a level from 0 to 5 to its shown text; level 2 shows "66".
    const char* const texts[] = {"00", "33", "66", "99", "CC", "FF"};
    QCOMPARE(FindControl<Label>(m_window, "Label1")->text(), QString::fromLatin1(texts[red]));
    QCOMPARE(FindControl<Label>(m_window, "Label3")->text(), QString::fromLatin1(texts[green]));
    QCOMPARE(FindControl<Label>(m_window, "Label4")->text(), QString::fromLatin1(texts[blue]));
}

void MainWindowTest::everyControlStandsAtItsPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");

    for (const layout::Placed& control : layout::kControls) {
        const QString name = QString::fromLatin1(control.name);
        // Array members get tags such as "Text1(3)"; single controls use the bare name.
        const QString tag = control.index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(control.index);
        QTest::newRow(qPrintable(tag))
            << name << control.index << QString::fromLatin1(control.container) << ToQRect(control.rect);
    }
}

void MainWindowTest::everyControlStandsAtItsPlace()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QWidget* control = FindControl(m_window, name, index);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());
}

void MainWindowTest::opensWithTheCheckerboardAndBox0Highlighted()
{
    QCOMPARE(m_window->centralWidget()->size(), QSize(layout::kClientWidth, layout::kClientHeight));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Huewell - the websafe colour picker"));
    QCOMPARE(m_window->picker().selectedBox(), 0);
    QCOMPARE(QApplication::focusWidget(), box(0)->editor());

    const ColourValue ref = picker::kWindowFrameColour;
    // Reference boxes alternate with white boxes, with box 2 plain black. Even-indexed boxes, the
    // reference ones included, show "000000".
    const ColourValue colours[] = {ref, 0xFFFFFF, 0, 0xFFFFFF, ref, 0xFFFFFF, ref, 0xFFFFFF, ref};
    for (int i = 0; i < 9; ++i) {
        expectBox(i, colours[i], i % 2 ? "FFFFFF" : "000000");
        QCOMPARE(value(i)->isOpaque(), i == 0);
        // The first row of three boxes uses 18 px text and the other boxes 11 px.
        QCOMPARE(box(i)->font().pixelSize(), i < 3 ? 18 : 11);
        QCOMPARE(value(i)->font().pixelSize(), 11);
        QCOMPARE(value(i)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    QCOMPARE(value(0)->backColour(), design::kStartHighlight);
    expectSliders(0, 0, 0);
    QCOMPARE(box(0)->text(), QStringLiteral("abcdefghij\nklmnopqrs\ntuvwxyz\n"));
    QCOMPARE(box(1)->text(), box(0)->text());
    QCOMPARE(box(0)->textColour(), picker::kWhite);
    QCOMPARE(box(2)->textColour(), picker::kWhite);
    QCOMPARE(box(1)->textColour(), 0);
    QCOMPARE(box(3)->text(), QString());
    QCOMPARE(FindControl<Frame>(m_window, "Frame2")->captionFont().pixelSize(), 18);
    QCOMPARE(FindControl<Frame>(m_window, "Frame4")->captionFont().pixelSize(), 13);
    // The frames' captions have their own font; what they hold keeps the window's.
    QCOMPARE(FindControl<Label>(m_window, "Label1")->font().pixelSize(), 11);
    QCOMPARE(FindControl<Picture>(m_window, "Image1")->pictureSize(), QSize(358, 74));
    QCOMPARE(FindControl<Picture>(m_window, "Image2")->pictureSize(), QSize(358, 28));
    // Their pixels, built into the program, are what the files decode to.
    QCOMPARE(FindControl<Picture>(m_window, "Image1")->pixmap().toImage(),
        QPixmap(QStringLiteral(":/images/banner.gif")).toImage());
    QCOMPARE(FindControl<Picture>(m_window, "Image2")->pixmap().toImage(),
        QPixmap(QStringLiteral(":/images/credit.gif")).toImage());
    // The program sets its icon once, on the application, as main() does:
    // the window shows that one and sets none of its own.
    QApplication::setWindowIcon(ui::ProgramIcon());
    QCOMPARE(m_window->windowIcon().cacheKey(), ui::ProgramIcon().cacheKey());
    QCOMPARE(m_window->windowIcon().pixmap(32, 32).size(), QSize(32, 32));

    // What the user sees: the window-frame reference paints black, the
    // first highlight its darker grey.
    const QImage shot = m_window->centralWidget()->grab().toImage();
    QCOMPARE(shot.pixelColor(box(4)->geometry().center()), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(box(5)->geometry().center()), QColor(Qt::white));
    // mapTo turns the label's (1, 1) into central-widget coordinates, which is how the grabbed
    // image is indexed.
    const QPoint corner = value(0)->mapTo(m_window->centralWidget(), QPoint(1, 1));
    QCOMPARE(shot.pixelColor(corner), QColor(0xC0, 0xC0, 0xC0));
}

void MainWindowTest::resizingMovesNothing()
{
    const QRect before = box(8)->geometry();
    // The window is shrunk far below its client size and then maximised; qWait gives the maximise
    // time to take effect.
    m_window->resize(40, 40);
    QCOMPARE(box(8)->geometry(), before);
    m_window->showMaximized();
    QTest::qWait(10);
    QCOMPARE(box(8)->geometry(), before);
    QCOMPARE(FindControl(m_window, "Command5")->geometry(), ToQRect(layout::Button(4)));
}

void MainWindowTest::clickingABoxRunsTheCascadeOnTheRealControls()
{
    // Box 5 (white) is mixed down to FF6600, levels 5, 2, 0; then box 4 is
    // mixed to 333333, leaving the sliders at 1, 1, 1.
    QTest::mouseClick(box(5)->editor(), Qt::LeftButton);
    // Selecting white box 5 puts the sliders at 5, 5, 5. Three green steps down reach 2, and five
    // blue pages down clamp at 0.
    for (int step = 0; step < 3; ++step)
        clickSliderPart(1, QStyle::SC_ScrollBarSubLine);
    for (int step = 0; step < 5; ++step)
        clickSliderPart(2, QStyle::SC_ScrollBarSubPage);
    expectBox(5, 0x66FF, "FF6600");
    QTest::mouseClick(box(4)->editor(), Qt::LeftButton);
    // One arrow step up on each channel from box 4's 0, 0, 0 gives 1, 1, 1, which is 333333.
    for (int c = 0; c < 3; ++c)
        clickSliderPart(c, QStyle::SC_ScrollBarAddLine);
    expectSliders(1, 1, 1);
    expectBox(4, 0x333333, "333333");

    QList<int> blueSeen, redSeen, greenSeen;
    // These handlers are connected after the window's own, so each one sees box 5 as the window's
    // handler just left it.
    connect(slider(2), &QScrollBar::valueChanged, this, [&] { blueSeen << box(5)->backColour(); });
    connect(slider(0), &QScrollBar::valueChanged, this, [&] { redSeen << box(5)->backColour(); });
    connect(slider(1), &QScrollBar::valueChanged, this, [&] { greenSeen << box(5)->backColour(); });
    // Selecting box 5 moves the sliders from 1, 1, 1 to 5, 2, 0. Blue moving first recolours box 5
    // to levels 1, 1, 0 (0x3333). Red follows with 5, 1, 0 (0x33FF), and green ends at 5, 2, 0
    // (0x66FF).
    QTest::mouseClick(box(5)->editor(), Qt::LeftButton);

    // Each change handler ran once, in the order blue, red, green, and each
    // recoloured box 5 before the next slider moved.
    QCOMPARE(blueSeen, QList<int>({0x3333}));
    QCOMPARE(redSeen, QList<int>({0x33FF}));
    QCOMPARE(greenSeen, QList<int>({0x66FF}));
    expectBox(5, 0x66FF, "FF6600");
    expectSliders(5, 2, 0);
    QVERIFY(value(5)->isOpaque());
    QCOMPARE(value(5)->backColour(), picker::kHighlightGrey);
    QVERIFY(!value(4)->isOpaque());
}

void MainWindowTest::clickingAReferenceBoxAfterStartUpMovesOnlyTheHighlight()
{
    QSignalSpy changes(slider(0), &QScrollBar::valueChanged);
    // The click point lies inside box 8's editor.
    QTest::mouseClick(box(8)->editor(), Qt::LeftButton, {}, QPoint(80, 70));
    QCOMPARE(m_window->picker().selectedBox(), 8);
    expectBox(8, picker::kWindowFrameColour, "000000");
    QVERIFY(value(8)->isOpaque());
    QVERIFY(!value(0)->isOpaque());
    // The old highlight is no longer painted, and its colour is reset to white.
    QCOMPARE(value(0)->backColour(), picker::kWhite);
    // The sliders already stand at 0, 0, 0, matching box 8's code, so none of them moves.
    QCOMPARE(changes.count(), 0);
}

void MainWindowTest::clickingAValueLabelSelectsItsBox()
{
    // The point is two pixels from the label's left edge; a click there must still reach the
    // label.
    QTest::mouseClick(value(7), Qt::LeftButton, {}, QPoint(2, 15)); // transparent label, near its edge
    QCOMPARE(m_window->picker().selectedBox(), 7);
    // Box 7 is white, so the sliders go to level 5 on every channel.
    expectSliders(5, 5, 5);
    QVERIFY(value(7)->isOpaque());
    expectBox(7, 0xFFFFFF, "FFFFFF");
}

void MainWindowTest::oneHexCodeAtATimeShowsASelection()
{
    const QPoint middle = value(1)->rect().center();
    // A double-click selects the whole code.
    QTest::mouseDClick(value(1), Qt::LeftButton, {}, middle);
    QCOMPARE(value(1)->selectedText(), QStringLiteral("FFFFFF"));
    QTest::mouseDClick(value(2), Qt::LeftButton, {}, middle);
    QCOMPARE(value(2)->selectedText(), QStringLiteral("000000"));
    // Selecting a second code clears the first one's selection.
    QCOMPARE(value(1)->selectedText(), QString());

    // A plain click on another code selects its box, and takes the
    // highlight off the selected text too.
    QTest::mouseClick(value(4), Qt::LeftButton, {}, middle);
    QCOMPARE(m_window->picker().selectedBox(), 4);
    QCOMPARE(value(2)->selectedText(), QString());
    QCOMPARE(value(4)->selectedText(), QString());
}

void MainWindowTest::sliderActionsRecolourTheSelectedBox_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expectedRed");
    // Each row moves red up one level in a different way: arrow, trough or key.
    QTest::newRow("arrow") << "arrow" << 1;
    QTest::newRow("trough") << "trough" << 1;
    QTest::newRow("key") << "key" << 1;
}

void MainWindowTest::sliderActionsRecolourTheSelectedBox()
{
    QFETCH(QString, action);
    QFETCH(int, expectedRed);
    if (action == "arrow") {
        clickSliderPart(0, QStyle::SC_ScrollBarAddLine);
    } else if (action == "trough") {
        clickSliderPart(0, QStyle::SC_ScrollBarAddPage);
    } else {
        slider(0)->setFocus();
        // With the slider focused, the right arrow key adds one step.
        QTest::keyClick(slider(0), Qt::Key_Right);
    }
    expectSliders(expectedRed, 0, 0);
    // Box 0 loses its system-colour reference.
    expectBox(0, 0x33, "330000");
}

void MainWindowTest::aThumbDragRecoloursOnlyAtTheRelease()
{
    ScrollBar* green = slider(1);
    const QPoint thumb = green->subControlRect(QStyle::SC_ScrollBarSlider).center();
    const QPoint end = green->subControlRect(QStyle::SC_ScrollBarAddPage).bottomRight();
    SendMouse(green, QEvent::MouseButtonPress, thumb, Qt::LeftButton);
    for (int step = 1; step <= 5; ++step)
        SendMouse(green, QEvent::MouseMove, thumb + (end - thumb) * step / 5, Qt::LeftButton);
    // While the thumb is held, neither the box nor the level text changes.
    expectBox(0, picker::kWindowFrameColour, "000000");
    QCOMPARE(FindControl<Label>(m_window, "Label3")->text(), QStringLiteral("00"));
    SendMouse(green, QEvent::MouseButtonRelease, end, Qt::NoButton);
    // Releasing at the far end sets green to its top level, 5.
    expectSliders(0, 5, 0);
    expectBox(0, 0xFF00, "00FF00");
}

void MainWindowTest::buttonsRecolourTheGrid()
{
    // Box 4 is selected first so that the buttons' effect on the selection and sliders can be
    // checked.
    QTest::mouseClick(box(4)->editor(), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    for (int i = 0; i < 9; ++i)
        expectBox(i, 0xFFFFFF, "FFFFFF");
    expectSliders(5, 5, 5);
    QCOMPARE(m_window->picker().selectedBox(), 4);

    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    expectBox(8, 0xCCCCCC, "CCCCCC");
    expectSliders(4, 4, 4);

    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    expectBox(3, 0, "000000");
    expectSliders(0, 0, 0);

    QTest::mouseClick(box(3)->editor(), Qt::LeftButton);
    QTest::mouseClick(button("Command5"), Qt::LeftButton);
    // Command5 restores the checkerboard, with plain black in place of the reference colour on
    // even boxes. Box 3, being odd, is white, so the sliders go to 5, 5, 5.
    for (int i = 0; i < 9; ++i)
        expectBox(i, i % 2 ? 0xFFFFFF : 0, i % 2 ? "FFFFFF" : "000000");
    expectSliders(5, 5, 5);
    QVERIFY(value(3)->isOpaque());
}

void MainWindowTest::randomFollowsItsDrawsOnTheRealControls()
{
    // Pass p draws the levels (p % 6, 5 - p % 6, 2); box k keeps pass k + 1.
    for (int pass = 0; pass < 10; ++pass)
        for (const int level : {pass % 6, 5 - pass % 6, 2})
            m_random.values.push_back((level + 0.25) / 6.0);
    QTest::mouseClick(box(3)->editor(), Qt::LeftButton);
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    for (int k = 0; k < 9; ++k) {
        const int pass = k + 1;
        QCOMPARE(box(k)->backColour(), picker::ComposeColour(pass % 6, 5 - pass % 6, 2));
    }
    QCOMPARE(m_window->picker().selectedBox(), 8);
    QVERIFY(value(8)->isOpaque());
    QVERIFY(!value(3)->isOpaque());
    // Box 8 kept pass 9, whose levels are 9 % 6 = 3, 5 - 3 = 2 and 2.
    expectSliders(3, 2, 2);
}

void MainWindowTest::typingChangesOnlyTheText()
{
    QTest::mouseClick(box(6)->editor(), Qt::LeftButton);
    // Typing changes the text only; the box keeps its reference colour and stays selected.
    QTest::keyClicks(box(6)->editor(), QStringLiteral("hello"));
    QCOMPARE(box(6)->text(), QStringLiteral("hello"));
    expectBox(6, picker::kWindowFrameColour, "000000");
    QCOMPARE(m_window->picker().selectedBox(), 6);
}

void MainWindowTest::tabWalksBoxesButtonsAndSlidersBothWays_data()
{
    QTest::addColumn<QList<int>>("selectedCodes"); // hex codes double-clicked first, in turn
    QTest::addColumn<QString>("menuBarVisit"); // then the menu bar takes the keyboard and is left with Escape
    QTest::newRow("from the first box") << QList<int>() << QString();
    // Selecting the text brings the keyboard to the label, which is no stop:
    // Tab goes on from the box that had it.
    QTest::newRow("from a selected hex code") << QList<int>({4}) << QString();
    QTest::newRow("from a hex code selected after another") << QList<int>({1, 4}) << QString();
    // The menu bar gives the keyboard back to the hex code, still selected,
    // and Tab still goes on from the box.
    QTest::newRow("from a selected hex code, after the Adverts menu opened by the mouse")
        << QList<int>({4}) << QStringLiteral("Adverts by the mouse");
    QTest::newRow("from a selected hex code, after a lone Alt") << QList<int>({4}) << QStringLiteral("Alt");
    QTest::newRow("from the first box, after the Adverts menu opened by the mouse")
        << QList<int>() << QStringLiteral("Adverts by the mouse");
}

void MainWindowTest::tabWalksBoxesButtonsAndSlidersBothWays()
{
    QFETCH(QList<int>, selectedCodes);
    QFETCH(QString, menuBarVisit);
    for (const int code : selectedCodes) {
        // Double-clicking a code selects all of it and gives it the keyboard focus.
        QTest::mouseDClick(value(code), Qt::LeftButton, {}, value(code)->rect().center());
        QCOMPARE(value(code)->selectedText(), value(code)->text());
        QCOMPARE(QApplication::focusWidget(), value(code));
    }
    if (!menuBarVisit.isEmpty()) {
        QWidget* const had = QApplication::focusWidget();
        QMenuBar* const bar = m_window->menuBar();
        if (menuBarVisit == QLatin1String("Alt")) {
            QTest::keyClick(m_window, Qt::Key_Alt);
        } else {
            // The third menu bar entry is Adverts, as menuBarHasExitAboutAndTheAdverts checks.
            QAction* const adverts = bar->actions().at(2);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(adverts).center());
            // QTRY_VERIFY waits, since the popup may open and close only after events are
            // processed.
            QTRY_VERIFY(adverts->menu()->isVisible());
            QTest::keyClick(adverts->menu(), Qt::Key_Escape);
            QTRY_VERIFY(!adverts->menu()->isVisible());
        }
        // Escaping from the menu leaves the bar holding the keyboard; a second Escape must hand it
        // back to the widget that had it.
        QCOMPARE(QApplication::focusWidget(), bar);
        QTest::keyClick(bar, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), had);
        for (const int code : selectedCodes)
            QCOMPARE(
                value(code)->selectedText(), code == selectedCodes.last() ? value(code)->text() : QString());
    }

    // The boxes, sliders and buttons in the order of their tab places, and
    // round to the first again.
    std::vector<const design::Control*> stops;
    for (const design::Control& control : design::kForm1Controls) {
        if (control.kind == design::Kind::TextBox || control.kind == design::Kind::ScrollBar
            || control.kind == design::Kind::Button)
            stops.push_back(&control);
    }
    // Sorting by tab place turns the design's control list into the order Tab must visit.
    std::sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    QStringList expected;
    for (const design::Control* control : stops) {
        expected << (control->index < 0 ? QString::fromLatin1(control->name.data())
                                        : QStringLiteral("%1(%2)").arg(control->name.data()).arg(control->index));
    }
    // Repeating the first stop expects Tab to wrap round from the last stop to the first.
    expected << expected.first();
    // Focus lands on a box's inner editor, so the walk goes up to the TextBox to name it by index.
    auto nameOf = [](QWidget* widget) {
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (auto* box = qobject_cast<TextBox*>(w))
                return QStringLiteral("Text1(%1)").arg(box->index());
        return widget->objectName();
    };
    QStringList forward;
    for (int step = 1; step < expected.size(); ++step) {
        // Each key goes to whichever widget holds the focus at that step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << nameOf(QApplication::focusWidget());
    }
    QCOMPARE(forward, expected.mid(1));
    // Box 0's text is unchanged, so Tab moved the focus instead of typing a tab character.
    QCOMPARE(box(0)->text(), QStringLiteral("abcdefghij\nklmnopqrs\ntuvwxyz\n")); // no tab typed

    QStringList backward;
    for (int step = 0; step < expected.size() - 1; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << nameOf(QApplication::focusWidget());
    }
    // After the forward walk, the focus is back on the first stop. With n stops, n backtabs should
    // visit stops n - 1 down to 0, which is the list reversed without its repeated end.
    QStringList reversed(expected.rbegin() + 1, expected.rend());
    QCOMPARE(backward, reversed);

    // The focused slider answers the arrow keys.
    slider(1)->setFocus();
    QTest::keyClick(slider(1), Qt::Key_Right);
    QCOMPARE(slider(1)->value(), 1);
}

void MainWindowTest::aHexCodeLetsGoOfItsSelectionWhenTheKeyboardGoesOnFromTheMenuBar()
{
    QTest::mouseDClick(value(4), Qt::LeftButton, {}, value(4)->rect().center());
    QTest::keyClick(m_window, Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), m_window->menuBar());
    // The selection stays while the bar holds the keyboard.
    QCOMPARE(value(4)->selectedText(), value(4)->text()); // the bar may give the keyboard back

    QTest::mouseClick(box(2)->editor(), Qt::LeftButton);
    QVERIFY(box(2)->editor()->hasFocus());
    // Clicking a box clears the code's selection.
    QCOMPARE(value(4)->selectedText(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab goes on from box 2 to the next box, so the earlier selection does not change where it
    // lands.
    QCOMPARE(QApplication::focusWidget(), box(3)->editor());
}

void MainWindowTest::menuBarHasExitAboutAndTheAdverts()
{
    const QList<QAction*> items = m_window->menuBar()->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), QStringLiteral("Exit"));
    QCOMPARE(items[1]->text(), QStringLiteral("About"));
    QCOMPARE(items[2]->text(), QStringLiteral("Adverts"));
    // Exit and About act at once, with no submenu.
    QVERIFY(!items[0]->menu());
    QVERIFY(!items[1]->menu());
    const QList<QAction*> adverts = items[2]->menu()->actions();
    QCOMPARE(adverts.size(), kBookCount);
    for (int book = 0; book < kBookCount; ++book) {
        QCOMPARE(adverts[book]->text(), BookTitle(book));
        QVERIFY(adverts[book]->shortcut().isEmpty());
    }

    // About and the advert entries open their windows; the window titles are the entries' captions.
    items[1]->trigger();
    QVERIFY(m_window->infoWindows().window(InfoWindowId::About));
    QCOMPARE(
        m_window->infoWindows().window(InfoWindowId::About)->windowTitle(), QStringLiteral("About Huewell"));
    for (int book = 0; book < kBookCount; ++book) {
        adverts[book]->trigger();
        QWidget* shown = m_window->infoWindows().window(design::AdvertWindow(book));
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->windowTitle(), adverts[book]->text());
        // Each advert window is top-level, with no parent.
        QVERIFY(!shown->parentWidget());
    }
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->isEnabled());
}

void MainWindowTest::accessibleNamesAndDescriptions()
{
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(box(i)->editor()->accessibleName(), QStringLiteral("Colour box %1").arg(i + 1));
        // The value labels carry a description instead of a name and take no focus, so they are
        // never tab stops.
        QVERIFY(value(i)->accessibleName().isEmpty());
        QCOMPARE(value(i)->accessibleDescription(), QStringLiteral("Hex code of colour box %1").arg(i + 1));
        QCOMPARE(value(i)->focusPolicy(), Qt::NoFocus);
    }
    const char* channels[] = {"Red", "Green", "Blue"};
    const char* levels[] = {"Label1", "Label3", "Label4"};
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(slider(c)->accessibleName(), QString::fromLatin1(channels[c]));
        auto* level = FindControl<Label>(m_window, levels[c]);
        QVERIFY(level->accessibleName().isEmpty());
        QCOMPARE(
            level->accessibleDescription(), QStringLiteral("%1 level").arg(QString::fromLatin1(channels[c])));
    }
    QVERIFY(!FindControl(m_window, "Image1")->accessibleName().isEmpty());
    QVERIFY(!FindControl(m_window, "Image2")->accessibleName().isEmpty());
    QCOMPARE(FindControl(m_window, "Image1")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(FindControl(m_window, "Frame2")->focusPolicy(), Qt::NoFocus);
}

// With the real event loop: the main window closing leaves the information
// windows open, each of them closes by itself, and the program ends once the
// last of them is closed.
void MainWindowTest::closingTheMainWindowLeavesTheOthersOpenUntilTheLast()
{
    m_window->infoWindows().show(InfoWindowId::About);
    m_window->infoWindows().show(design::AdvertWindow(1));
    const InfoWindowOpener& windows = m_window->infoWindows();
    // Counts how often the application reports that its last window has closed.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    bool bothOpenAfterMain = false;
    bool advertOpenAfterAbout = false;
    int lastClosedBeforeEnd = -1;
    // The timers run in order at 0, 50 and 100 ms, once exec starts the loop below: main window,
    // then About, then the advert.
    QTimer::singleShot(0, m_window, [&] { m_window->close(); });
    QTimer::singleShot(50, qApp, [&] {
        bothOpenAfterMain = !m_window->isVisible() && windows.window(InfoWindowId::About)
            && windows.window(design::AdvertWindow(1));
        if (QWidget* about = windows.window(InfoWindowId::About))
            about->close();
    });
    QTimer::singleShot(100, qApp, [&] {
        advertOpenAfterAbout = windows.window(design::AdvertWindow(1)) && !windows.window(InfoWindowId::About);
        // Zero here means closing the main window and About did not yet count as closing the last
        // window.
        lastClosedBeforeEnd = lastClosed.size();
        if (QWidget* advert = windows.window(design::AdvertWindow(1)))
            advert->close();
    });
    QTimer hangGuard; // gone with the test, so it cannot end a later loop
    hangGuard.setSingleShot(true);
    // Leaving with exit code 1 makes the QCOMPARE on exec fail instead of hanging.
    hangGuard.callOnTimeout(qApp, [] { QCoreApplication::exit(1); });
    hangGuard.start(kHangGuardMs);

    // Returns only once the last window has closed.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(bothOpenAfterMain);
    QVERIFY(advertOpenAfterAbout);
    QCOMPARE(lastClosedBeforeEnd, 0);
    QCOMPARE(lastClosed.size(), 1);
    QVERIFY(!m_window->isVisible());
}

void MainWindowTest::exitEndsTheProgramClosingEveryWindow()
{
    m_window->infoWindows().show(InfoWindowId::About);
    m_window->infoWindows().show(design::AdvertWindow(1));
    // Triggers Exit once the loop is running; exec returns when the program ends.
    QTimer::singleShot(0, m_window, [&] { m_window->menuBar()->actions().at(0)->trigger(); });
    QApplication::exec();
    // Every top-level window must be hidden once the program has ended.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->windowTitle()));
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
