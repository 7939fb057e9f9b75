// A several-line box holds at most kSeveralLineTextLimit characters, and no
// paragraph longer than kParagraphTextLimit, whatever puts the text there:
// keys, an input method or a paste. What fits lands exactly as it was; of what
// does not, the start lands up to the limit, never half a character.
#include "textbox.h"
#include "textlimits.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

using namespace ui;

namespace {

// The five ways text reaches the box in nothingPassesTheLimits: a typed letter, the Return key, a
// key event that carries only text, an input method commit and a Ctrl+V paste.
enum class Input { Letter, Return, Emoji, Commit, Paste };

// A single code point above U+FFFF, so QString holds it as two UTF-16 units, and one free unit
// cannot take it.
const QString kEmoji = QStringLiteral("\U0001F3A8");
const QString kCommitted = QStringLiteral("xyz");
// Nine characters with a line break inside them, so a paste also crosses paragraphs; the cut rows
// expect only its first units, e.g. left(3) is "bcd".
const QString kPasted = QStringLiteral("bcdef\nghi");

QString Repeated(QChar c, qsizetype count)
{
    return QString(count, c);
}

// Lines of 63 letters and a line break, to exactly the given length.
QString ShortLines(qsizetype length)
{
    QString text;
    text.reserve(length);
    // The character at index i is a break when i % 64 is 63, so a length of 130 gives 63 letters,
    // a break, 63 letters, a break and two letters; paragraphs stay at 63 characters, so as long
    // as kParagraphTextLimit is at least 63, only the box's total can stop input.
    while (text.size() < length)
        text += text.size() % 64 == 63 ? QLatin1Char('\n') : QLatin1Char('a');
    return text;
}

} // namespace

// Registers Input with Qt's meta-type system, which QTest::addColumn<Input> and QFETCH need.
Q_DECLARE_METATYPE(Input)

class TextBoxLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingPassesTheLimits_data();
    void nothingPassesTheLimits();

private:
    // Owns the window, and through Qt's parent ownership the box inside it; cleanup resets it, so
    // each data row starts with a fresh box.
    std::unique_ptr<QWidget> m_window;
    TextBox* m_box = nullptr;
};

void TextBoxLimitsTest::init()
{
    m_window = std::make_unique<QWidget>();
    // Index 0, several lines, a child of the window, so deleting the window also deletes the box.
    m_box = new TextBox(0, TextBox::Lines::Several, m_window.get());
    m_box->setGeometry(0, 0, 89, 89);
    m_window->show();
    // QTest key clicks go to the focus widget, which needs an active window; a row fails here if
    // the window never activates.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->editor()->setFocus();
}

void TextBoxLimitsTest::cleanup()
{
    m_window.reset();
}

void TextBoxLimitsTest::nothingPassesTheLimits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selected"); // characters selected before the end, where the cursor is
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("after");
    const int paragraph = design::kParagraphTextLimit;
    const QString fullParagraph = Repeated(u'a', paragraph);
    const QString full = ShortLines(design::kSeveralLineTextLimit);

    QTest::newRow("room: a letter") << QStringLiteral("a") << 0 << Input::Letter << QStringLiteral("ab");
    QTest::newRow("room: a paste lands whole") << QString() << 0 << Input::Paste << kPasted;
    QTest::newRow("full paragraph: a letter is not typed")
        << fullParagraph << 0 << Input::Letter << fullParagraph;
    // Return ends the full paragraph and starts an empty one, so the text grows one character past
    // the paragraph limit while no paragraph exceeds it.
    QTest::newRow("full paragraph: Return starts another")
        << fullParagraph << 0 << Input::Return << fullParagraph + u'\n';
    // Replacing one selected letter keeps the length at the limit, so the replacement is allowed.
    QTest::newRow("full paragraph: a letter over a selected one")
        << fullParagraph << 1 << Input::Letter << fullParagraph.chopped(1) + u'b';
    // Only one unit is free, so the two-unit emoji is refused whole and the text stays as it was.
    QTest::newRow("one short of it: an emoji is not cut in half")
        << fullParagraph.chopped(1) << 0 << Input::Emoji << fullParagraph.chopped(1);
    // Two units are free: of the committed xyz only xy lands.
    QTest::newRow("two short of it: the input method's start")
        << fullParagraph.chopped(2) << 0 << Input::Commit << fullParagraph.chopped(2) + kCommitted.left(2);
    QTest::newRow("three short of it: the paste's start")
        << fullParagraph.chopped(3) << 0 << Input::Paste << fullParagraph.chopped(3) + kPasted.left(3);
    // The Paste case puts 20000 letters on the clipboard for this row, and only
    // kParagraphTextLimit of them may land.
    QTest::newRow("an empty box: one long paragraph pasted")
        << QString() << 0 << Input::Paste << Repeated(u'w', paragraph);
    QTest::newRow("full box: a letter is not typed") << full << 0 << Input::Letter << full;
    QTest::newRow("full box: nor Return") << full << 0 << Input::Return << full;
    QTest::newRow("full box: a letter over a selected one")
        << full << 1 << Input::Letter << full.chopped(1) + u'b';
    // Four selected characters are replaced, freeing four units, so bcde of the paste lands and
    // the total stays at kSeveralLineTextLimit.
    QTest::newRow("full box: the paste's start over a selection")
        << full << 4 << Input::Paste << full.chopped(4) + kPasted.left(4);
}

void TextBoxLimitsTest::nothingPassesTheLimits()
{
    QFETCH(QString, before);
    QFETCH(int, selected);
    QFETCH(Input, input);
    QFETCH(QString, after);
    auto* editor = qobject_cast<QPlainTextEdit*>(m_box->editor());
    QVERIFY(editor);
    m_box->setInitialText(before);
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    // The anchor stays at the end and the position moves back by selected characters, selecting
    // the last ones; with 0 this is a plain caret at the end.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, selected);
    editor->setTextCursor(cursor);

    switch (input) {
    case Input::Letter:
        QTest::keyClick(editor, Qt::Key_B);
        break;
    case Input::Return:
        QTest::keyClick(editor, Qt::Key_Return);
        break;
    case Input::Emoji: {
        // Key code 0 with text only, so the editor gets the emoji as typed text from no named key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, kEmoji);
        QApplication::sendEvent(editor, &press);
        break;
    }
    case Input::Commit: {
        // A commit string with no preedit, as when an input method finishes a composition.
        QInputMethodEvent commit;
        commit.setCommitString(kCommitted);
        QApplication::sendEvent(editor, &commit);
        break;
    }
    case Input::Paste:
        // The long paragraph is only ever pasted into an empty box.
        QGuiApplication::clipboard()->setText(
            before.isEmpty() && after.size() > kPasted.size() ? Repeated(u'w', 20000) : kPasted);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        break;
    }

    // Lengths first, so a mismatch reports two numbers; the QVERIFY after it compares contents
    // without printing strings that can be thousands of characters long.
    QCOMPARE(m_box->text().size(), after.size());
    QVERIFY(m_box->text() == after);
}

QTEST_MAIN(TextBoxLimitsTest)
#include "textboxlimits_test.moc"
