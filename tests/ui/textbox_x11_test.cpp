// The colour boxes' editors on a real X11 display, where the clipboard and
// the PRIMARY selection belong to whichever client owns them, or to none,
// and where drags are real. Qt's offscreen platform hides all of this: its
// clipboard is never empty and it has no drag and drop.
#include "boxpointer.h"
#include "hangguard.h"
#include "pasteroutes.h"
#include "selectionowners.h"
#include "textbox.h"
#include "textlimits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ui;
using testsupport::PasteRoute;
using testsupport::Selection;
using testsupport::SelectionOwners;

namespace {

enum class Owner { Nobody, Silent, OddType, OtherProgram };

constexpr char kPasted[] = "FF6600 pasted";

// A middle click pastes PRIMARY; every other route the clipboard.
Selection SelectionOf(PasteRoute route)
{
    return route == PasteRoute::MiddleClick ? Selection::Primary : Selection::Clipboard;
}

QClipboard::Mode ModeOf(Selection selection)
{
    return selection == Selection::Clipboard ? QClipboard::Clipboard : QClipboard::Selection;
}

// Another program owning the selection with the given type of data, once
// the program sees what it offers.
bool OwnByXclip(SelectionOwners& owners, Selection selection, const QString& type, const QByteArray& data)
{
    if (const auto error = owners.giveToOtherProgram(selection, type.toStdString(), data.toStdString())) {
        qWarning("%s", error->c_str());
        return false;
    }
    return QTest::qWaitFor(
        [&] {
            const QMimeData* offered = QGuiApplication::clipboard()->mimeData(ModeOf(selection));
            return offered && offered->hasFormat(type);
        },
        kHangGuardMs);
}

QString Text(const TextBox& box)
{
    return box.text();
}

} // namespace

class TextBoxX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pastingNeverCrashes_data();
    void pastingNeverCrashes();
    void aSilentOwnerIsAskedOnce_data();
    void aSilentOwnerIsAskedOnce();
    void theEditMenuOpensWithoutAskingTheOwner_data();
    void theEditMenuOpensWithoutAskingTheOwner();
    void aLongPasteLandsUpToTheBoxsLimit_data();
    void aLongPasteLandsUpToTheBoxsLimit();
    void selectedTextStartsNoDrag();
    void boxesTakeNoDrops();

private:
    // Pastes into `box` by `route`, at a point inside it.
    void paste(TextBox& box, PasteRoute route);

    std::unique_ptr<QWidget> m_window;
    TextBox* m_boxes[2] {}; // one line, several
    std::unique_ptr<SelectionOwners> m_owners;
};

void TextBoxX11Test::paste(TextBox& box, PasteRoute route)
{
    const QPoint at = PointerTarget(box)->mapTo(m_window.get(), QPoint(20, 8));
    const auto error = testsupport::PasteBy(route, m_window->windowHandle(), at, true);
    QVERIFY2(!error, error ? error->c_str() : "");
}

void TextBoxX11Test::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "this test needs a real X11 display");
}

void TextBoxX11Test::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_boxes[0] = new TextBox(4, TextBox::Lines::One, m_window.get());
    m_boxes[0]->setGeometry(0, 0, 89, 89);
    m_boxes[1] = new TextBox(0, TextBox::Lines::Several, m_window.get());
    m_boxes[1]->setGeometry(100, 0, 89, 89);
    for (TextBox* box : m_boxes)
        box->setInitialText(QStringLiteral("typed"));
    // The window must come up and take the keyboard; how soon is not the
    // test's business, so the wait is bounded only against a hang.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kHangGuardMs));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kHangGuardMs));
    m_owners = std::make_unique<SelectionOwners>();
    QVERIFY2(!m_owners->error(), m_owners->error().value_or("").c_str());
}

void TextBoxX11Test::cleanup()
{
    m_window.reset();
    m_owners.reset(); // ends the xclip it started, and lets go of what it held
    for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("-"), mode);
        QGuiApplication::clipboard()->clear(mode);
    }
    QApplication::processEvents();
}

void TextBoxX11Test::pastingNeverCrashes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<PasteRoute>("route");
    QTest::addColumn<Owner>("owner");
    const struct {
        PasteRoute route;
        const char* name;
    } routes[] = {{PasteRoute::CtrlV, "Ctrl+V"}, {PasteRoute::ShiftInsert, "Shift+Insert"},
        {PasteRoute::ContextMenu, "edit menu"}, {PasteRoute::MiddleClick, "middle click"}};
    const struct {
        Owner owner;
        const char* name;
    } owners[] = {{Owner::Nobody, "nobody owns it"}, {Owner::Silent, "its owner never answers"},
        {Owner::OddType, "it holds a picture"}, {Owner::OtherProgram, "another program's text"}};
    for (int box = 0; box < 2; ++box)
        for (const auto& route : routes)
            for (const auto& owner : owners) {
                // Qt waits seconds for a silent owner, again at each question
                // it asks; one route per selection on the box that crashed
                // shows it.
                if (owner.owner == Owner::Silent
                    && (box == 0
                        || (route.route != PasteRoute::CtrlV && route.route != PasteRoute::MiddleClick)))
                    continue;
                QTest::addRow("%s, %s, %s", box ? "several lines" : "one line", route.name, owner.name)
                    << box << route.route << owner.owner;
            }
}

void TextBoxX11Test::pastingNeverCrashes()
{
    QFETCH(int, box);
    QFETCH(PasteRoute, route);
    QFETCH(Owner, owner);
    const Selection selection = SelectionOf(route);
    const QClipboard::Mode mode = ModeOf(selection);
    TextBox& target = *m_boxes[box];
    target.editor()->setFocus();

    switch (owner) {
    case Owner::Nobody:
        QGuiApplication::clipboard()->clear(mode);
        QVERIFY(!m_owners->giveToNobody(selection));
        break;
    case Owner::Silent:
        QVERIFY(!m_owners->giveToSilentClient(selection));
        break;
    case Owner::OddType:
        QVERIFY(OwnByXclip(
            *m_owners, selection, QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8)));
        break;
    case Owner::OtherProgram:
        QVERIFY(OwnByXclip(*m_owners, selection, QStringLiteral("text/plain"), kPasted));
        break;
    }
    if (owner == Owner::Nobody || owner == Owner::OddType)
        QVERIFY(!QGuiApplication::clipboard()->mimeData(mode)
            || !QGuiApplication::clipboard()->mimeData(mode)->hasText());

    paste(target, route);
    QApplication::processEvents();

    const QString text = Text(target);
    if (owner == Owner::OtherProgram)
        QVERIFY2(text.contains(QLatin1String(kPasted)), qPrintable(text));
    else
        QCOMPARE(text, QStringLiteral("typed"));
    QCOMPARE(Text(*m_boxes[1 - box]), QStringLiteral("typed"));
}

void TextBoxX11Test::aSilentOwnerIsAskedOnce_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<PasteRoute>("route");
    // Each row waits out Qt's timeout once; every route of each box goes
    // through the same paste, so one route a row covers them.
    QTest::newRow("one line, Ctrl+V") << 0 << PasteRoute::CtrlV;
    QTest::newRow("one line, middle click") << 0 << PasteRoute::MiddleClick;
    QTest::newRow("several lines, Shift+Insert") << 1 << PasteRoute::ShiftInsert;
    QTest::newRow("several lines, edit menu") << 1 << PasteRoute::ContextMenu;
}

void TextBoxX11Test::aSilentOwnerIsAskedOnce()
{
    // Qt waits for an answer to every question it puts to the owner, so the
    // questions asked are the waits the window goes through: Qt's own paste
    // asked two or three times.
    QFETCH(int, box);
    QFETCH(PasteRoute, route);
    TextBox& target = *m_boxes[box];
    target.editor()->setFocus();
    QVERIFY(!m_owners->giveToSilentClient(SelectionOf(route)));

    paste(target, route);
    QApplication::processEvents();

    QCOMPARE(m_owners->requestsHeard(), 1);
    QCOMPARE(Text(target), QStringLiteral("typed"));
}

void TextBoxX11Test::theEditMenuOpensWithoutAskingTheOwner_data()
{
    QTest::addColumn<int>("box");
    QTest::newRow("one line") << 0;
    QTest::newRow("several lines") << 1;
}

void TextBoxX11Test::theEditMenuOpensWithoutAskingTheOwner()
{
    QFETCH(int, box);
    QWidget* editor = m_boxes[box]->editor();
    editor->setFocus();
    QVERIFY(!m_owners->giveToSilentClient(Selection::Clipboard));

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 8), editor->mapToGlobal(QPoint(20, 8)));
    QApplication::sendEvent(editor, &event);
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "the box's edit menu did not open");
    QCOMPARE(m_owners->requestsHeard(), 0);
    // What a user would look for in it, with what can be done right now.
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->objectName() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    QCOMPARE(entries,
        QStringList({"edit-undo (off)", "edit-redo (off)", "edit-cut (off)", "edit-copy (off)", "edit-paste",
            "edit-delete (off)", "select-all"}));
    menu->close();
}

void TextBoxX11Test::aLongPasteLandsUpToTheBoxsLimit_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("lines"); // a line break after every eighth code, or one paragraph
    QTest::addColumn<int>("kept");
    const int oneLine = design::kOneLineTextLimit;
    const int severalLines = design::kSeveralLineTextLimit;
    QTest::newRow("one line, at the limit") << 0 << oneLine << false << oneLine;
    QTest::newRow("one line, a megabyte") << 0 << (1 << 20) << false << oneLine;
    QTest::newRow("several lines, at the limit") << 1 << severalLines << true << severalLines;
    QTest::newRow("several lines, ten megabytes") << 1 << 10 * (1 << 20) << true << severalLines;
    QTest::newRow("several lines, a megabyte in one paragraph")
        << 1 << (1 << 20) << false << design::kParagraphTextLimit;
}

void TextBoxX11Test::aLongPasteLandsUpToTheBoxsLimit()
{
    QFETCH(int, box);
    QFETCH(int, length);
    QFETCH(bool, lines);
    QFETCH(int, kept);
    TextBox& target = *m_boxes[box];
    target.setInitialText(QString());
    target.editor()->setFocus();
    QString text;
    text.reserve(length);
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("%1").arg(i, 6, 16, QLatin1Char('0')).toUpper()
            + QLatin1Char(lines && i % 8 == 7 ? '\n' : ' ');
    text.truncate(length);
    QVERIFY(OwnByXclip(*m_owners, Selection::Clipboard, QStringLiteral("text/plain"), text.toUtf8()));

    QTest::keyClick(target.editor(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();

    // What lands is the start of the paste, exactly as it was.
    QCOMPARE(Text(target).size(), kept);
    QVERIFY(Text(target) == text.left(kept));
}

void TextBoxX11Test::selectedTextStartsNoDrag()
{
    TextBox& box = *m_boxes[1];
    auto* editor = qobject_cast<QPlainTextEdit*>(box.editor());
    QVERIFY(editor);
    editor->setFocus();
    editor->selectAll();
    QWidget* viewport = editor->viewport();
    const QPoint inSelection = editor->cursorRect(editor->document()->find(QStringLiteral("yp"))).center();
    const QPoint away = inSelection + QPoint(30, 40);

    // A drag, once started, runs a loop of its own until the button comes
    // up; a timer that fires inside that loop ends it and tells.
    bool moving = true;
    bool draggedWhileMoving = false;
    QTimer endDrag; // goes with this scope, so it never fires after the test
    endDrag.setSingleShot(true);
    connect(&endDrag, &QTimer::timeout, this, [&] {
        if (!moving)
            return;
        draggedWhileMoving = true;
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, away);
    });
    endDrag.start(0);
    QTest::mousePress(viewport, Qt::LeftButton, {}, inSelection);
    QMouseEvent move(QEvent::MouseMove, away, viewport->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    moving = false;
    QVERIFY2(!draggedWhileMoving, "pressing in selected text and moving started a drag");
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, away);
    QCOMPARE(Text(box), QStringLiteral("typed"));
}

void TextBoxX11Test::boxesTakeNoDrops()
{
    for (TextBox* box : m_boxes) {
        QVERIFY(!box->editor()->acceptDrops());
        QVERIFY(!PointerTarget(*box)->acceptDrops());
        if (auto* line = qobject_cast<QLineEdit*>(box->editor()))
            QVERIFY(!line->dragEnabled());
    }
}

QTEST_MAIN(TextBoxX11Test)
#include "textbox_x11_test.moc"
