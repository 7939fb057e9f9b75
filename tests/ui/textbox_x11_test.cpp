// The colour boxes' editors on a real X11 display, where the clipboard and
// the PRIMARY selection belong to whichever client owns them, or to none,
// and where drags are real. Qt's offscreen platform hides all of this: its
// clipboard is never empty and it has no drag and drop.
#include "boxpointer.h"
#include "hangguard.h"
#include "textbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <memory>
#include <xcb/xcb.h>

using namespace ui;

Q_DECLARE_METATYPE(QClipboard::Mode)

namespace {

enum class Route { CtrlV, ShiftInsert, ContextMenu, MiddleClick };
enum class Owner { Nobody, Silent, OddType, OtherProgram };

constexpr char kPasted[] = "FF6600 pasted";

// A client of its own that takes a selection and then never answers, as a
// hung program does. Qt waits for it, gives up, and must then paste nothing.
class SilentOwner {
public:
    explicit SilentOwner(QClipboard::Mode mode)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_atom_t selection = XCB_ATOM_PRIMARY;
        if (mode == QClipboard::Clipboard) {
            auto cookie = xcb_intern_atom(m_connection, 0, 9, "CLIPBOARD");
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
                xcb_intern_atom_reply(m_connection, cookie, nullptr), &free);
            selection = reply->atom;
        }
        xcb_set_selection_owner(m_connection, window, selection, XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(
            m_connection, xcb_get_input_focus(m_connection), nullptr)); // a round trip
    }
    ~SilentOwner() { xcb_disconnect(m_connection); }
    SilentOwner(const SilentOwner&) = delete;
    SilentOwner& operator=(const SilentOwner&) = delete;

    // How many requests for the selection's data have come so far. A round
    // trip first, so that whatever the server had for this client is read.
    int requestsHeard()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                ++m_requests;
            free(event);
        }
        return m_requests;
    }

private:
    xcb_connection_t* m_connection = nullptr;
    int m_requests = 0;
};

// Another program owning the selection with the given type of data; xclip
// stays in the background until someone else takes the selection over.
bool OwnByXclip(QClipboard::Mode mode, const QString& type, const QByteArray& data)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), mode == QClipboard::Clipboard ? "clipboard" : "primary",
            QStringLiteral("-t"), type, QStringLiteral("-i")});
    if (!xclip.waitForStarted())
        return false;
    xclip.write(data);
    xclip.closeWriteChannel();
    // xclip leaves a server of its own behind, which takes the selection a
    // moment after its first process has ended.
    if (!xclip.waitForFinished(kHangGuardMs) || xclip.exitCode() != 0)
        return false;
    const QString format = type == QLatin1String("UTF8_STRING") ? QStringLiteral("text/plain") : type;
    return QTest::qWaitFor(
        [&] {
            const QMimeData* offered = QGuiApplication::clipboard()->mimeData(mode);
            return offered && offered->hasFormat(format);
        },
        kHangGuardMs);
}

QString Text(const TextBox& box)
{
    return box.text();
}

// The widget that takes the editor's mouse events.
void Paste(TextBox& box, Route route)
{
    QWidget* editor = box.editor();
    switch (route) {
    case Route::CtrlV:
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::MiddleClick:
        QTest::mouseClick(PointerTarget(box), Qt::MiddleButton, {}, QPoint(20, 8));
        break;
    case Route::ContextMenu: {
        QContextMenuEvent event(
            QContextMenuEvent::Keyboard, QPoint(20, 8), editor->mapToGlobal(QPoint(20, 8)));
        QApplication::sendEvent(editor, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "the box's edit menu did not open");
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste")))
                paste = action;
        QVERIFY2(paste, "the edit menu has no Paste");
        if (paste->isEnabled())
            paste->trigger();
        menu->close();
        break;
    }
    }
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
    std::unique_ptr<QWidget> m_window;
    TextBox* m_boxes[2] {}; // one line, several
};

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
}

void TextBoxX11Test::cleanup()
{
    m_window.reset();
    // Taking both selections back ends any xclip left holding one; it lives
    // on this test's own display only, so no other program's copy is touched.
    for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("-"), mode);
        QGuiApplication::clipboard()->clear(mode);
    }
    QApplication::processEvents();
}

void TextBoxX11Test::pastingNeverCrashes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<Route>("route");
    QTest::addColumn<Owner>("owner");
    const struct {
        Route route;
        const char* name;
    } routes[] = {{Route::CtrlV, "Ctrl+V"}, {Route::ShiftInsert, "Shift+Insert"},
        {Route::ContextMenu, "edit menu"}, {Route::MiddleClick, "middle click"}};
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
                    && (box == 0 || (route.route != Route::CtrlV && route.route != Route::MiddleClick)))
                    continue;
                QTest::addRow("%s, %s, %s", box ? "several lines" : "one line", route.name, owner.name)
                    << box << route.route << owner.owner;
            }
}

void TextBoxX11Test::pastingNeverCrashes()
{
    QFETCH(int, box);
    QFETCH(Route, route);
    QFETCH(Owner, owner);
    const QClipboard::Mode mode = route == Route::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard;
    TextBox& target = *m_boxes[box];
    target.editor()->setFocus();

    std::unique_ptr<SilentOwner> silent;
    switch (owner) {
    case Owner::Nobody:
        QGuiApplication::clipboard()->clear(mode);
        break;
    case Owner::Silent:
        silent = std::make_unique<SilentOwner>(mode);
        break;
    case Owner::OddType:
        QVERIFY(OwnByXclip(mode, QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8)));
        break;
    case Owner::OtherProgram:
        QVERIFY(OwnByXclip(mode, QStringLiteral("UTF8_STRING"), kPasted));
        break;
    }
    if (owner == Owner::Nobody || owner == Owner::OddType)
        QVERIFY(!QGuiApplication::clipboard()->mimeData(mode)
            || !QGuiApplication::clipboard()->mimeData(mode)->hasText());

    Paste(target, route);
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
    QTest::addColumn<Route>("route");
    // Each row waits out Qt's timeout once; every route of each box goes
    // through the same paste, so one route a row covers them.
    QTest::newRow("one line, Ctrl+V") << 0 << Route::CtrlV;
    QTest::newRow("one line, middle click") << 0 << Route::MiddleClick;
    QTest::newRow("several lines, Shift+Insert") << 1 << Route::ShiftInsert;
    QTest::newRow("several lines, edit menu") << 1 << Route::ContextMenu;
}

void TextBoxX11Test::aSilentOwnerIsAskedOnce()
{
    // Qt waits for an answer to every question it puts to the owner, so the
    // questions asked are the waits the window goes through: Qt's own paste
    // asked two or three times.
    QFETCH(int, box);
    QFETCH(Route, route);
    TextBox& target = *m_boxes[box];
    target.editor()->setFocus();
    SilentOwner owner(route == Route::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard);

    Paste(target, route);
    QApplication::processEvents();

    QCOMPARE(owner.requestsHeard(), 1);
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
    SilentOwner owner(QClipboard::Clipboard);

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 8), editor->mapToGlobal(QPoint(20, 8)));
    QApplication::sendEvent(editor, &event);
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "the box's edit menu did not open");
    QCOMPARE(owner.requestsHeard(), 0);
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
    const int oneLine = TextBox::kOneLineLimit;
    const int severalLines = TextBox::kSeveralLineLimit;
    QTest::newRow("one line, at the limit") << 0 << oneLine << false << oneLine;
    QTest::newRow("one line, a megabyte") << 0 << (1 << 20) << false << oneLine;
    QTest::newRow("several lines, at the limit") << 1 << severalLines << true << severalLines;
    QTest::newRow("several lines, ten megabytes") << 1 << 10 * (1 << 20) << true << severalLines;
    QTest::newRow("several lines, a megabyte in one paragraph")
        << 1 << (1 << 20) << false << TextBox::kParagraphLimit;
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
    QVERIFY(OwnByXclip(QClipboard::Clipboard, QStringLiteral("UTF8_STRING"), text.toUtf8()));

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
