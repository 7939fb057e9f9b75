// The colour boxes' editors on a real X11 display, where the clipboard and
// the PRIMARY selection belong to whichever client owns them, or to none,
// and where drags are real. Qt's offscreen platform hides all of this: its
// clipboard is never empty and it has no drag and drop.
#include "boxpointer.h"
#include "hangguard.h"
#include "pasteroutes.h"
#include "selectionowners.h"
#include "selectionreader.h"
#include "textbox.h"
#include "textlimits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace ui;
using testsupport::PasteRoute;
using testsupport::ScriptedOwner;
using testsupport::Selection;
using testsupport::SelectionOwners;

namespace {

enum class Owner { Nobody, Silent, OddType, OtherProgram };

// What the owner of a selection does once it has been asked for its text.
enum class Behaviour { Silent, Slow, InPieces, TenMebibytes, EndsMidway, WrongType, LosesTheSelection };

constexpr char kPasted[] = "FF6600 pasted";

// Every way a user pastes, by the name each row gives it.
constexpr struct {
    PasteRoute route;
    const char* name;
} kRoutes[] = {{PasteRoute::CtrlV, "Ctrl+V"}, {PasteRoute::ShiftInsert, "Shift+Insert"},
    {PasteRoute::ContextMenu, "edit menu"}, {PasteRoute::MiddleClick, "middle click"}};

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

// Hex codes, `length` characters of them, with a line break after every
// eighth code or in one paragraph.
QString Codes(qsizetype length, bool lines)
{
    QByteArray text;
    text.reserve(length + 8);
    char code[16];
    for (int i = 0; text.size() < length; ++i) {
        std::snprintf(code, sizeof code, "%06X%c", i, lines && i % 8 == 7 ? '\n' : ' ');
        text.append(code, 7);
    }
    text.truncate(length);
    return QString::fromLatin1(text);
}

// Waits until every paste asked for has landed or been dropped.
bool PastesSettled()
{
    const SelectionReader* reader = SelectionReader::instance();
    return QTest::qWaitFor([&] { return !reader || !reader->pending(); }, kHangGuardMs);
}

// Serves the scripted owner's answers until the paste has ended.
bool ServedUntilSettled(ScriptedOwner& holder)
{
    return QTest::qWaitFor(
        [&] {
            holder.serve();
            return !SelectionReader::instance()->pending();
        },
        kHangGuardMs);
}

// A patch of the window that changes colour at each press and takes no
// focus from the boxes: where a click shows that the window answers.
class ClickPatch final : public QWidget {
public:
    using QWidget::QWidget;

    QColor colour() const { return m_presses % 2 ? Qt::darkMagenta : Qt::darkCyan; }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        ++m_presses;
        update();
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour()); }

private:
    int m_presses = 0;
};

// What the X server shows at `at` in the widget: what has been painted.
QColor ShownAt(QWidget& widget, QPoint at)
{
    const QPoint inWindow = widget.mapTo(widget.window(), at);
    return widget.screen()
        ->grabWindow(widget.window()->winId(), inWindow.x(), inWindow.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

// What the owner of the selection does, with the name a data row gives it.
template<class Kind> struct OwnerRow {
    Kind owner;
    const char* name;
};

// A row for each box (one line, several lines), paste route and owner, in
// the columns box, route and owner; `wanted` may leave some out.
template<class Kind, std::size_t N>
void AddPasteRows(const OwnerRow<Kind> (&owners)[N], bool (*wanted)(int, PasteRoute, Kind) = nullptr)
{
    QTest::addColumn<int>("box");
    QTest::addColumn<PasteRoute>("route");
    QTest::addColumn<Kind>("owner");
    for (int box = 0; box < 2; ++box)
        for (const auto& route : kRoutes)
            for (const auto& [owner, name] : owners)
                if (!wanted || wanted(box, route.route, owner))
                    QTest::addRow("%s, %s, %s", box ? "several lines" : "one line", route.name, name)
                        << box << route.route << owner;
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
    void theWindowAnswersWhileAPasteIsOwed_data();
    void theWindowAnswersWhileAPasteIsOwed();
    void theBestTextOfferedLands_data();
    void theBestTextOfferedLands();
    void aLatePasteLandsOnlyOnTheBoxAsItWas_data();
    void aLatePasteLandsOnlyOnTheBoxAsItWas();
    void selectedTextStartsNoDrag();
    void boxesTakeNoDrops();

private:
    // Pastes into `box` by `route`, at a point inside it.
    void paste(TextBox& box, PasteRoute route);

    std::unique_ptr<QWidget> m_window;
    TextBox* m_boxes[2] {}; // one line, several
    ClickPatch* m_patch = nullptr;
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
    m_patch = new ClickPatch(m_window.get());
    m_patch->setGeometry(200, 0, 89, 89);
    for (TextBox* box : m_boxes)
        box->setInitialText(QStringLiteral("typed"));
    // The window must come up and take the keyboard; how soon is not the
    // test's business, so the wait is bounded only against a hang.
    QVERIFY(testsupport::ShownWithTheKeyboard(*m_window));
    m_owners = std::make_unique<SelectionOwners>();
    QVERIFY2(!m_owners->error(), m_owners->error().value_or("").c_str());
}

void TextBoxX11Test::cleanup()
{
    m_window.reset();
    m_owners.reset(); // ends the xclip it started, and lets go of what it held
    testsupport::LetGoOfTheSelections();
}

void TextBoxX11Test::pastingNeverCrashes_data()
{
    const OwnerRow<Owner> owners[]
        = {{Owner::Nobody, "nobody owns it"}, {Owner::Silent, "its owner never answers"},
            {Owner::OddType, "it holds a picture"}, {Owner::OtherProgram, "another program's text"}};
    // A silent owner is given up after the reader's limit; one route per
    // selection on the box that crashed shows it.
    AddPasteRows<Owner>(owners, [](int box, PasteRoute route, Owner owner) {
        return owner != Owner::Silent
            || (box == 1 && (route == PasteRoute::CtrlV || route == PasteRoute::MiddleClick));
    });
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
    QVERIFY2(PastesSettled(), "the paste never ended");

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
    // Every route of each box goes through the same paste, so one route a
    // row covers them.
    QTest::newRow("one line, Ctrl+V") << 0 << PasteRoute::CtrlV;
    QTest::newRow("one line, middle click") << 0 << PasteRoute::MiddleClick;
    QTest::newRow("several lines, Shift+Insert") << 1 << PasteRoute::ShiftInsert;
    QTest::newRow("several lines, edit menu") << 1 << PasteRoute::ContextMenu;
}

void TextBoxX11Test::aSilentOwnerIsAskedOnce()
{
    // What the owner offers is asked once, and nothing more while it is
    // silent: Qt's own paste asked two or three times, waiting for each.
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
    const QString text = Codes(length, lines);
    QVERIFY(OwnByXclip(*m_owners, Selection::Clipboard, QStringLiteral("text/plain"), text.toUtf8()));

    QTest::keyClick(target.editor(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(PastesSettled(), "the paste never ended");

    // What lands is the start of the paste, exactly as it was.
    QCOMPARE(Text(target).size(), kept);
    QVERIFY(Text(target) == text.left(kept));
}

void TextBoxX11Test::theWindowAnswersWhileAPasteIsOwed_data()
{
    const OwnerRow<Behaviour> owners[]
        = {{Behaviour::Silent, "silent owner"}, {Behaviour::Slow, "slow owner"},
            {Behaviour::InPieces, "answer in pieces"}, {Behaviour::TenMebibytes, "ten mebibytes"},
            {Behaviour::EndsMidway, "owner ends midway"}, {Behaviour::WrongType, "answer of another type"},
            {Behaviour::LosesTheSelection, "another client takes the selection, then the owner answers"}};
    AddPasteRows<Behaviour>(owners);
}

void TextBoxX11Test::theWindowAnswersWhileAPasteIsOwed()
{
    QFETCH(int, box);
    QFETCH(PasteRoute, route);
    QFETCH(Behaviour, owner);
    TextBox& target = *m_boxes[box];
    target.setInitialText(QString());
    target.editor()->setFocus();
    ScriptedOwner holder(SelectionOf(route));
    QVERIFY2(!holder.error(), holder.error().value_or("").c_str());
    QVERIFY(m_owners->stampHeard(static_cast<std::uint32_t>(m_window->winId())));

    // What the owner will answer, made ready first: the owner's silence
    // from here on is the test's to choose.
    QString text = QString::fromLatin1(kPasted);
    ScriptedOwner::Answer answer = ScriptedOwner::Answer::Whole;
    int pieceBytes = 0;
    switch (owner) {
    case Behaviour::Silent:
    case Behaviour::Slow:
    case Behaviour::LosesTheSelection:
        break;
    case Behaviour::InPieces:
        text = Codes(200 << 10, true);
        answer = ScriptedOwner::Answer::InPieces;
        pieceBytes = 4 << 10;
        break;
    case Behaviour::TenMebibytes:
        text = Codes(10 << 20, true);
        answer = ScriptedOwner::Answer::InPieces;
        pieceBytes = 256 << 10;
        break;
    case Behaviour::EndsMidway:
        text = Codes(200 << 10, true);
        answer = ScriptedOwner::Answer::EndsMidway;
        pieceBytes = 4 << 10;
        break;
    case Behaviour::WrongType:
        answer = ScriptedOwner::Answer::WrongType;
        break;
    }
    const QByteArray sent = text.toUtf8();

    paste(target, route);
    QVERIFY2(QTest::qWaitFor([&] { return holder.serve() > 0; }, kHangGuardMs), "the owner was never asked");
    // A click right after the paste, while the owner has not answered, is
    // handled and painted.
    const QPoint centre = m_patch->rect().center();
    const QColor before = m_patch->colour();
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, m_patch->mapTo(m_window.get(), centre));
    QVERIFY(m_patch->colour() != before);
    QVERIFY2(QTest::qWaitFor([&] { return ShownAt(*m_patch, centre) == m_patch->colour(); }, kHangGuardMs),
        "the click was never painted");
    QVERIFY2(SelectionReader::instance()->pending(), "the paste was not owed while the click was painted");
    QCOMPARE(Text(target), QString());

    // Then the owner answers, or not.
    const int limit = box ? design::kSeveralLineTextLimit : design::kOneLineTextLimit;
    if (owner == Behaviour::LosesTheSelection) {
        // The text, asked for, comes once the selection is no longer the one
        // pasted.
        holder.answerWith(ScriptedOwner::Answer::TypesOnly, {}, 0);
        QVERIFY2(QTest::qWaitFor([&] { return holder.serve() > 1; }, kHangGuardMs),
            "the text was never asked for");
        QVERIFY(!m_owners->giveToSilentClient(SelectionOf(route)));
        QVERIFY(m_owners->stampHeard(static_cast<std::uint32_t>(m_window->winId())));
    }
    if (owner != Behaviour::Silent)
        holder.answerWith(answer, sent, pieceBytes);
    QVERIFY2(ServedUntilSettled(holder), "the paste never ended");
    if (owner == Behaviour::Silent) {
        // Given up: an answer that comes after lands nothing.
        holder.answerWith(ScriptedOwner::Answer::Whole, sent, 0);
        holder.serve();
        QVERIFY(m_owners->stampHeard(static_cast<std::uint32_t>(m_window->winId())));
    }
    const bool lands
        = owner == Behaviour::Slow || owner == Behaviour::InPieces || owner == Behaviour::TenMebibytes;
    // The start of the paste up to the box's limit, exactly as it was, or nothing.
    const QString landed = lands ? text.left(limit) : QString();
    QCOMPARE(Text(target).size(), landed.size());
    QVERIFY(Text(target) == landed);
    QCOMPARE(Text(*m_boxes[1 - box]), QStringLiteral("typed"));
    QVERIFY(holder.done());
}

void TextBoxX11Test::theBestTextOfferedLands_data()
{
    using Offers = std::vector<std::pair<std::string, QByteArray>>;
    QTest::addColumn<Offers>("offers");
    QTest::addColumn<bool>("listsTypes");
    QTest::addColumn<QString>("landed");
    const QByteArray utf8 = QStringLiteral("caf\u00e9 FF6600").toUtf8();
    const QByteArray latin1 = QStringLiteral("caf\u00e9 336699").toLatin1();
    const QString fromUtf8 = QStringLiteral("caf\u00e9 FF6600");
    const QString fromLatin1 = QStringLiteral("caf\u00e9 336699");
    QTest::newRow("UTF8_STRING before STRING")
        << Offers {{"STRING", latin1}, {"UTF8_STRING", utf8}} << true << fromUtf8;
    QTest::newRow("text/plain;charset=utf-8 before STRING")
        << Offers {{"STRING", latin1}, {"text/plain;charset=utf-8", utf8}} << true << fromUtf8;
    QTest::newRow("STRING alone, as Latin-1") << Offers {{"STRING", latin1}} << true << fromLatin1;
    QTest::newRow("no list of types, UTF8_STRING") << Offers {{"UTF8_STRING", utf8}} << false << fromUtf8;
    QTest::newRow("no list of types, STRING alone") << Offers {{"STRING", latin1}} << false << fromLatin1;
    QTest::newRow("no text among the types")
        << Offers {{"image/png", QByteArray("\x89PNG\r\n\x1a\n", 8)}, {"text/html", "<b>FF6600</b>"}} << true
        << QString();
}

void TextBoxX11Test::theBestTextOfferedLands()
{
    using Offers = std::vector<std::pair<std::string, QByteArray>>;
    QFETCH(Offers, offers);
    QFETCH(bool, listsTypes);
    QFETCH(QString, landed);
    TextBox& target = *m_boxes[0];
    target.setInitialText(QString());
    target.editor()->setFocus();
    ScriptedOwner holder(Selection::Clipboard);
    QVERIFY2(!holder.error(), holder.error().value_or("").c_str());
    holder.answerWithTypes(offers, listsTypes);
    QVERIFY(m_owners->stampHeard(static_cast<std::uint32_t>(m_window->winId())));

    paste(target, PasteRoute::CtrlV);
    QVERIFY2(ServedUntilSettled(holder), "the paste never ended");

    QCOMPARE(Text(target), landed);
}

void TextBoxX11Test::aLatePasteLandsOnlyOnTheBoxAsItWas_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("meanwhile"); // keys typed into the box, or "other box"
    QTest::addColumn<QString>("expected"); // the box's text at the end
    for (int box = 0; box < 2; ++box) {
        const char* name = box ? "several lines" : "one line";
        QTest::addRow("%s, left alone", name) << box << QString() << QStringLiteral("typedFF6600 pasted");
        QTest::addRow("%s, typed into", name) << box << QStringLiteral("x") << QStringLiteral("typedx");
        QTest::addRow("%s, its cursor moved", name)
            << box << QStringLiteral("home") << QStringLiteral("typed");
        QTest::addRow("%s, the keyboard moved to the other box", name)
            << box << QStringLiteral("other box") << QStringLiteral("typed");
    }
}

void TextBoxX11Test::aLatePasteLandsOnlyOnTheBoxAsItWas()
{
    QFETCH(int, box);
    QFETCH(QString, meanwhile);
    QFETCH(QString, expected);
    TextBox& target = *m_boxes[box];
    target.editor()->setFocus();
    QTest::keyClick(m_window->windowHandle(), Qt::Key_End); // the paste goes after "typed"
    ScriptedOwner holder(Selection::Clipboard);
    QVERIFY2(!holder.error(), holder.error().value_or("").c_str());
    QVERIFY(m_owners->stampHeard(static_cast<std::uint32_t>(m_window->winId())));

    paste(target, PasteRoute::CtrlV);
    QVERIFY2(QTest::qWaitFor([&] { return holder.serve() > 0; }, kHangGuardMs), "the owner was never asked");
    if (meanwhile == QLatin1String("other box"))
        m_boxes[1 - box]->editor()->setFocus();
    else if (meanwhile == QLatin1String("home"))
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Home);
    else
        for (const QChar key : meanwhile)
            QTest::keyClick(m_window->windowHandle(), key.toLatin1());
    holder.answerWith(ScriptedOwner::Answer::Whole, kPasted, 0);
    QVERIFY2(ServedUntilSettled(holder), "the paste never ended");

    QCOMPARE(Text(target), expected);
    QCOMPARE(Text(*m_boxes[1 - box]), QStringLiteral("typed"));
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
