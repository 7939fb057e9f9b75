// The main window as assistive tools see it, read through Qt's accessibility
// interfaces inside the test: one object per colour box, described by its hex
// code and selected while it is the selected box; the editors and their
// scroll bars out of sight; hex codes that are selectable and pressable; and
// a Press that does exactly what a click does. Whether the changes reach a
// screen reader, once each and only when they are changes, is checked over
// the real accessibility bus by tests/system/screen_reader_test.py: Qt hands
// events on only while a tool listens.
#include "accessibility.h"
#include "boxpointer.h"
#include "frame.h"
#include "infowindow.h"
#include "label.h"
#include "mainwindow.h"
#include "scriptedrandom.h"
#include "scrollbar.h"
#include "textbox.h"
#include "windowfinder.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ui;

namespace {

QAccessibleInterface* Interface(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every interface below root, root included.
QList<QAccessibleInterface*> Tree(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> all {root};
    for (int i = 0; i < root->childCount(); ++i)
        all += Tree(root->child(i));
    return all;
}

// Where a mouse click on a box lands: the editor, or a several-line editor's viewport.
// A main window with its own scripted random source, and its controls by name.
struct Window {
    Window()
        : window(&random)
    {
        window.show();
    }
    TextBox* box(int i) const { return FindControl<TextBox>(&window, "Text1", i); }
    Label* value(int i) const { return FindControl<Label>(&window, "Lblvalues", i); }
    ScrollBar* slider(int c) const
    {
        return FindControl<ScrollBar>(&window, QStringLiteral("HScroll%1").arg(c + 1));
    }
    Label* level(int c) const
    {
        const char* const names[] = {"Label1", "Label3", "Label4"};
        return FindControl<Label>(&window, names[c]);
    }

    // Ten passes of three draws, each level different from the last.
    void scriptRandom()
    {
        for (int draw = 0; draw < 30; ++draw)
            random.values.push_back(((draw * 7 + 3) % 6 + 0.5) / 6.0);
    }

    // Everything the window shows, as text, and which box the picker has selected.
    QStringList reading() const
    {
        QStringList shown;
        for (int i = 0; i < 9; ++i) {
            shown << QStringLiteral("box %1: %2 %3 %4 %5 %6")
                         .arg(i)
                         .arg(box(i)->backColour())
                         .arg(value(i)->text())
                         .arg(value(i)->isOpaque())
                         .arg(value(i)->backColour())
                         .arg(box(i)->text());
        }
        for (int c = 0; c < 3; ++c)
            shown << QStringLiteral("slider %1: %2 %3").arg(c).arg(slider(c)->value()).arg(level(c)->text());
        shown << QStringLiteral("selected %1").arg(window.picker().selectedBox());
        return shown;
    }

    ScriptedRandom random;
    MainWindow window;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachBoxIsOneEditableTextDescribedByItsHexCode();
    void theEditorsAndTheirScrollBarsAreNotShown();
    void hexCodesAreSelectableAndPressableLevelLabelsAreNot();
    void theSelectedStateFollowsTheHighlight();
    void pressDoesExactlyWhatAClickDoes_data();
    void pressDoesExactlyWhatAClickDoes();
    void theBoxLendsTheEditorsTextAndFocus();
    void theTextInterfaceStaysWithinTheText();
    void aHexCodesTextAndSelectionAreRead_data();
    void aHexCodesTextAndSelectionAreRead();
    void slidersDescribeTheLevelTheWindowShows();
    void informationWindowsAreDialogsReadSectionBySection();

private:
    std::unique_ptr<Window> m_window;
};

void AccessibilityTest::initTestCase()
{
    InstallAccessibility();
    InstallAccessibility(); // a second call changes nothing
}

void AccessibilityTest::init()
{
    m_window = std::make_unique<Window>();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->window));
}

void AccessibilityTest::cleanup()
{
    m_window.reset();
}

void AccessibilityTest::eachBoxIsOneEditableTextDescribedByItsHexCode()
{
    Window& w = *m_window;
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface* box = Interface(w.box(i));
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Colour box %1").arg(i + 1));
        // The window-frame reference in boxes 0, 4, 6 and 8 reads as the black it shows.
        // A screen reader speaks the description, not the "selected" state, so it says both.
        QCOMPARE(box->text(QAccessible::Description),
            QString::fromLatin1(i % 2 ? "FFFFFF"
                    : i == 0          ? "000000, selected"
                                      : "000000"));
        const QAccessible::State state = box->state();
        QVERIFY(state.editable && state.focusable && state.selectable);
        QCOMPARE(bool(state.multiLine), i < 2);
        QCOMPARE(bool(state.selected), i == 0);
        QCOMPARE(box->childCount(), 0);
        QVERIFY(box->textInterface());
        QVERIFY(box->editableTextInterface());
        QCOMPARE(box->actionInterface()->actionNames(),
            QStringList(
                {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()}));
    }

    // The description is the code of the colour the box shows, whatever set it,
    // and says whether the box is the selected one.
    const auto expectCodes = [&](const char* after) {
        for (int i = 0; i < 9; ++i) {
            const QString description = Interface(w.box(i))->text(QAccessible::Description);
            QVERIFY2(description.endsWith(QLatin1String(", selected")) == w.box(i)->isSelected(), after);
            const QString code = description.section(u',', 0, 0);
            QVERIFY2(code == w.value(i)->text(), after);
            const QImage shown = w.box(i)->grab().toImage(); // a corner clear of the sample text
            QCOMPARE(code, shown.pixelColor(shown.width() - 3, shown.height() - 3).name().mid(1).toUpper());
        }
    };
    w.scriptRandom();
    w.window.command(picker::Command::Random);
    expectCodes("Random");
    w.window.boxClicked(2);
    w.slider(0)->setValue(3);
    expectCodes("box 2's red set to 99");
    w.window.command(picker::Command::Grey);
    expectCodes("Grey");
}

void AccessibilityTest::theEditorsAndTheirScrollBarsAreNotShown()
{
    Window& w = *m_window;
    QStringList boxNames;
    QList<QObject*> scrollBars;
    for (QAccessibleInterface* iface : Tree(Interface(&w.window))) {
        QObject* object = iface->object();
        for (int i = 0; i < 9; ++i) {
            QVERIFY2(object == w.box(i) || !w.box(i)->isAncestorOf(qobject_cast<QWidget*>(object)),
                "an editor or a part of one is shown");
        }
        if (iface->text(QAccessible::Name).startsWith(QLatin1String("Colour box")))
            boxNames << iface->text(QAccessible::Name);
        if (iface->role() == QAccessible::ScrollBar)
            scrollBars << object;
    }
    boxNames.sort();
    QStringList expected;
    for (int i = 0; i < 9; ++i)
        expected << QStringLiteral("Colour box %1").arg(i + 1);
    QCOMPARE(boxNames, expected);
    QCOMPARE(scrollBars, QList<QObject*>({w.slider(0), w.slider(1), w.slider(2)}));
    // Each box is reached from its parent, and leads back to it.
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface* box = Interface(w.box(i));
        QVERIFY(box->parent()->indexOfChild(box) >= 0);
    }
}

void AccessibilityTest::hexCodesAreSelectableAndPressableLevelLabelsAreNot()
{
    Window& w = *m_window;
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface* value = Interface(w.value(i));
        QCOMPARE(value->role(), QAccessible::StaticText);
        QCOMPARE(value->text(QAccessible::Name), w.value(i)->text());
        QCOMPARE(value->text(QAccessible::Description),
            QStringLiteral("Hex code of colour box %1%2").arg(i + 1).arg(i == 0 ? ", selected" : ""));
        QVERIFY(value->state().selectable);
        QCOMPARE(bool(value->state().selected), i == 0);
        QCOMPARE(value->actionInterface()->actionNames(),
            QStringList({QAccessibleActionInterface::pressAction()}));
    }
    for (int c = 0; c < 3; ++c) {
        QAccessibleInterface* level = Interface(w.level(c));
        QCOMPARE(level->role(), QAccessible::StaticText);
        QCOMPARE(level->text(QAccessible::Name), QStringLiteral("00"));
        QVERIFY(!level->state().selectable);
        QVERIFY(!level->actionInterface() || level->actionInterface()->actionNames().isEmpty());
    }
}

void AccessibilityTest::theSelectedStateFollowsTheHighlight()
{
    Window& w = *m_window;
    const auto expectSelected = [&](int selected, const char* after) {
        for (int i = 0; i < 9; ++i) {
            QVERIFY2(bool(Interface(w.box(i))->state().selected) == (i == selected), after);
            QVERIFY2(bool(Interface(w.value(i))->state().selected) == (i == selected), after);
            for (QObject* object : {static_cast<QObject*>(w.box(i)), static_cast<QObject*>(w.value(i))}) {
                const QString description = Interface(object)->text(QAccessible::Description);
                QVERIFY2(description.endsWith(QLatin1String(", selected")) == (i == selected), after);
            }
            QVERIFY2(w.value(i)->isOpaque() == (i == selected), after);
        }
        QCOMPARE(w.window.picker().selectedBox(), selected);
    };
    expectSelected(0, "start");
    w.window.boxClicked(3);
    expectSelected(3, "a click on box 3");
    w.window.command(picker::Command::White);
    expectSelected(3, "White");
    w.window.valueClicked(6);
    expectSelected(6, "a click on hex code 6");
    w.window.boxClicked(6);
    expectSelected(6, "a click on the selected box");
    w.scriptRandom();
    w.window.command(picker::Command::Random);
    expectSelected(8, "Random, whose last pass selects box 8");
    w.window.command(picker::Command::Reset);
    expectSelected(8, "Reset");
}

void AccessibilityTest::pressDoesExactlyWhatAClickDoes_data()
{
    QTest::addColumn<bool>("onBox");
    QTest::addColumn<int>("index");
    for (int i = 0; i < 9; ++i) {
        QTest::addRow("box %d", i) << true << i;
        QTest::addRow("hex code %d", i) << false << i;
    }
}

void AccessibilityTest::pressDoesExactlyWhatAClickDoes()
{
    QFETCH(bool, onBox);
    QFETCH(int, index);
    // Two windows in the same varied state; one gets a click, the other a Press.
    Window& pressed = *m_window;
    Window clicked;
    for (Window* w : {&pressed, &clicked}) {
        w->scriptRandom();
        w->window.command(picker::Command::Random);
        w->window.boxClicked(4);
    }
    QCOMPARE(pressed.reading(), clicked.reading());

    QObject* pressedTarget = onBox ? static_cast<QObject*>(pressed.box(index)) : pressed.value(index);
    QSignalSpy pressSpy(pressedTarget, SIGNAL(clicked(int)));
    QSignalSpy clickSpy(
        onBox ? static_cast<QObject*>(clicked.box(index)) : clicked.value(index), SIGNAL(clicked(int)));
    QWidget* const focus = pressed.window.focusWidget();

    QTest::mouseClick(onBox ? PointerTarget(*clicked.box(index)) : clicked.value(index), Qt::LeftButton);
    Interface(pressedTarget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(pressSpy, clickSpy);
    QCOMPARE(pressSpy.size(), 1);
    QCOMPARE(pressSpy.at(0).at(0).toInt(), index);
    QCOMPARE(pressed.reading(), clicked.reading());
    QCOMPARE(pressed.window.focusWidget(), focus);
}

void AccessibilityTest::theBoxLendsTheEditorsTextAndFocus()
{
    Window& w = *m_window;
    for (const int i : {1, 4}) { // a several-line box and a one-line box
        TextBox* box = w.box(i);
        QAccessibleInterface* iface = Interface(box);
        const QString before = box->text();
        QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), before);
        iface->editableTextInterface()->insertText(0, QStringLiteral("hi"));
        QCOMPARE(box->text(), QStringLiteral("hi") + before);
        QCOMPARE(iface->text(QAccessible::Value), box->text());

        iface->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(QApplication::focusWidget(), box->editor());
        QVERIFY(iface->state().focused);
    }
    QCOMPARE(w.window.picker().selectedBox(), 0); // taking the focus is not a click
}

namespace {

// Qt's warnings while a test runs, caught where they are raised.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void CatchWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    g_previousHandler(type, context, message);
}

} // namespace

void AccessibilityTest::theTextInterfaceStaysWithinTheText()
{
    // A screen reader's review walks every offset of a box and asks for the
    // character, word, line and sentence at, before and after it, and for
    // ranges; none of that may hand the editor a position beyond the text,
    // which Qt reports as "QTextCursor::setPosition: Position '30' out of range".
    Window& w = *m_window;
    w.box(8)->setInitialText(QString()); // an empty one-line box
    g_warnings.clear();
    g_previousHandler = qInstallMessageHandler(CatchWarning);
    for (const int i : {0, 1, 8}) { // the two several-line boxes and the empty one-line box
        QAccessibleTextInterface* text = Interface(w.box(i))->textInterface();
        const int count = text->characterCount();
        QCOMPARE(count, w.box(i)->text().size());
        QCOMPARE(text->text(0, count), w.box(i)->text());
        for (int offset = -1; offset <= count + 1; ++offset) { // and one either side
            for (const auto boundary :
                {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                int start = 0;
                int end = 0;
                for (const auto ask :
                    {&QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textBeforeOffset,
                        &QAccessibleTextInterface::textAfterOffset}) {
                    const QString got = (text->*ask)(offset, boundary, &start, &end);
                    QVERIFY2(start >= -1 && start <= count && end >= -1 && end <= count && start <= end,
                        qPrintable(QStringLiteral("box %1 offset %2: %3..%4")
                                       .arg(i)
                                       .arg(offset)
                                       .arg(start)
                                       .arg(end)));
                    if (start >= 0)
                        QCOMPARE(got, text->text(start, end));
                }
            }
            text->characterRect(offset);
            int attributesStart = 0;
            int attributesEnd = 0;
            text->attributes(offset, &attributesStart, &attributesEnd);
            for (int end = offset; end <= count + 1; ++end)
                text->text(offset, end);
        }
        text->setCursorPosition(count + 1);
        QVERIFY(text->cursorPosition() <= count);
        text->setSelection(0, count - 1, count + 1);
        text->removeSelection(0);
        text->offsetAtPoint(w.box(i)->mapToGlobal(QPoint(w.box(i)->width() - 1, w.box(i)->height() - 1)));
    }
    qInstallMessageHandler(g_previousHandler);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

void AccessibilityTest::aHexCodesTextAndSelectionAreRead_data()
{
    QTest::addColumn<int>("box");
    QTest::newRow("highlighted") << 0;
    QTest::newRow("not highlighted") << 5;
}

void AccessibilityTest::aHexCodesTextAndSelectionAreRead()
{
    QFETCH(int, box);
    Window& w = *m_window;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    Label* label = w.value(box);
    QAccessibleTextInterface* text = Interface(label)->textInterface();
    QVERIFY(text);
    const QString caption = label->text();
    QCOMPARE(text->characterCount(), 6);
    QCOMPARE(text->text(0, text->characterCount()), caption);
    QCOMPARE(text->text(-3, 99), caption); // within the text, whatever is asked
    QCOMPARE(text->selectionCount(), 0);

    // Each character is where a pointer finds it, one after the other.
    for (int n = 0; n < 6; ++n) {
        const QRect at = text->characterRect(n);
        QVERIFY(!at.isEmpty());
        QCOMPARE(text->offsetAtPoint(at.center()), n);
        if (n > 0)
            QVERIFY(at.left() >= text->characterRect(n - 1).left());
    }
    QVERIFY(text->characterRect(6).isEmpty());

    // What the mouse selects, the tools read; what they select, the label shows.
    QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center());
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), caption);
    text->setSelection(0, 2, 4);
    QCOMPARE(label->selectedText(), caption.mid(2, 2));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(label->selectedText(), QString());
}

void AccessibilityTest::slidersDescribeTheLevelTheWindowShows()
{
    Window& w = *m_window;
    const auto expectLevels = [&](const char* after) {
        for (int c = 0; c < 3; ++c) {
            const QString description = Interface(w.slider(c))->text(QAccessible::Description);
            QVERIFY2(description == QStringLiteral("Level ") + w.level(c)->text(), after);
        }
    };
    expectLevels("start");
    w.window.boxClicked(1); // white: every slider to FF
    expectLevels("box 2 selected");
    w.slider(1)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    expectLevels("a step down of green");
    QCOMPARE(Interface(w.slider(1))->text(QAccessible::Description), QStringLiteral("Level CC"));
}

void AccessibilityTest::informationWindowsAreDialogsReadSectionBySection()
{
    // Orca presents a dialog as it opens by reading its labels; a plain
    // window of its own would be a filler, of which it says only the title.
    Window& w = *m_window;
    for (const InfoWindowId which : {InfoWindowId::About, design::AdvertWindow(0)})
        w.window.infoWindows().show(which);
    for (const InfoWindowId which : {InfoWindowId::About, design::AdvertWindow(0)}) {
        InfoWindow* window = w.window.infoWindows().window(which);
        QVERIFY(window);
        QAccessibleInterface* iface = Interface(window);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), window->windowTitle());
    }
    // Each frame of the About window is a group named by its caption, and its
    // text is named with the caption first: Orca speaks no headings in a dialog.
    const QList<Frame*> frames = w.window.infoWindows().window(InfoWindowId::About)->findChildren<Frame*>();
    QCOMPARE(frames.size(), 5);
    for (Frame* frame : frames) {
        QCOMPARE(Interface(frame)->role(), QAccessible::Grouping);
        QCOMPARE(Interface(frame)->text(QAccessible::Name), frame->caption());
        const QList<Label*> texts = frame->findChildren<Label*>();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(Interface(texts[0])->role(), QAccessible::StaticText);
        QCOMPARE(Interface(texts[0])->text(QAccessible::Name),
            frame->caption() + QStringLiteral(". ") + texts[0]->text());
    }
    // The main window's frames keep their labels' own names.
    for (int c = 0; c < 3; ++c)
        QCOMPARE(Interface(w.level(c))->text(QAccessible::Name), w.level(c)->text());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
