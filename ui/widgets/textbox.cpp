#include "textbox.h"

#include "accessibility.h"
#include "menucaption.h"
#include "selectionreader.h"
#include "systemcolours.h"
#include "textlimits.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <optional>

namespace ui {

namespace {

bool IsParagraphBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// Whether a key types text, and which: what Qt's text control inserts for it.
QString TypedText(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return key.modifiers() & Qt::ShiftModifier ? QString(QChar::LineSeparator) : QStringLiteral("\n");
    const QString text = key.text();
    if (text.isEmpty() || key.modifiers() == Qt::ControlModifier
        || key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const QChar first = text.at(0);
    const bool acceptable = first.isPrint() || first.category() == QChar::Other_Format
        || first.category() == QChar::Other_PrivateUse
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
    return acceptable ? text : QString();
}

// The editor of a several-line box, held to the box's limits whatever puts
// text into it: typing, an input method, or a paste. Qt 6.4's text control
// also reads the first format of whatever it is handed, so a paste from an
// empty or unowned clipboard (or PRIMARY selection, on a middle click)
// dereferences nothing and crashes; only text is taken. A later Qt no longer
// needs that guard when, with insertFromMimeData left to QPlainTextEdit (the
// limits kept), textbox_x11_test's pastingNeverCrashes passes its rows
// "several lines, ..., nobody owns it".
class SeveralLineEditor final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Inserts at the cursor, over the selection, the start of the text that
    // keeps within the limits.
    void insertWithinLimit(const QString& text)
    {
        const qsizetype fits = fitting(text);
        if (fits == 0)
            return;
        QMimeData start;
        start.setText(fits == text.size() ? text : text.left(fits));
        QPlainTextEdit::insertFromMimeData(&start);
    }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override { return source && source->hasText(); }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source && source->hasText())
            insertWithinLimit(source->text());
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = TypedText(*event);
        const qsizetype fits = typed.isEmpty() ? 0 : fitting(typed);
        if (fits == typed.size()) {
            QPlainTextEdit::keyPressEvent(event);
            return;
        }
        if (fits > 0)
            insertPlainText(typed.left(fits));
        event->accept(); // what does not fit is not typed
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        const QString commit = event->commitString();
        const qsizetype fits = commit.isEmpty() ? 0 : fitting(commit);
        if (fits == commit.size()) {
            QPlainTextEdit::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent start(event->preeditString(), event->attributes());
        start.setCommitString(commit.left(fits), event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&start);
    }

private:
    // How much of the start of the text can replace the selection and keep
    // the box within both limits, never cutting a character in half.
    qsizetype fitting(const QString& text) const
    {
        const QTextCursor cursor = textCursor();
        const QTextDocument* document = this->document();
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        const QTextBlock first = document->findBlock(start);
        const QTextBlock last = document->findBlock(end);
        // What stays of the paragraphs at either end of the selection joins
        // the text's first and last paragraphs.
        const qsizetype head = start - first.position();
        const qsizetype tail = last.position() + last.length() - 1 - end;
        const qsizetype room
            = design::kSeveralLineTextLimit - (document->characterCount() - 1) + (end - start);
        qsizetype paragraph = head; // the length of the paragraph being filled
        qsizetype fits = 0;
        for (qsizetype i = 0; i <= room; ++i) {
            if (paragraph + tail <= design::kParagraphTextLimit
                && (i == 0 || !text.at(i - 1).isHighSurrogate()))
                fits = i;
            if (i == text.size())
                break;
            if (IsParagraphBreak(text.at(i)))
                paragraph = 0;
            else if (++paragraph > design::kParagraphTextLimit)
                break;
        }
        return fits;
    }
};

// The text that the clipboard or the PRIMARY selection offers, as Qt's
// clipboard gives it: what the program holds itself, and every selection off
// X11. On Wayland Qt 6.4 waits a second for each read from a source that
// never writes, and text() reads again when its first read fails: here the
// offer is looked at once, and the text read once, in its best type.
QString OfferedText(QClipboard::Mode mode)
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData(mode);
    if (!offered)
        return {};
    const QStringList formats = offered->formats();
    if (!formats.contains(QLatin1String("text/plain")))
        return {};
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    return formats.contains(utf8) ? QString::fromUtf8(offered->data(utf8)) : offered->text();
}

// Whether a key pastes, and from where; Qt's editors take Ctrl+Shift+Insert
// from the PRIMARY selection.
std::optional<QClipboard::Mode> PasteKey(const QKeyEvent& key)
{
    if (!key.matches(QKeySequence::Paste))
        return std::nullopt;
    if (QGuiApplication::clipboard()->supportsSelection() && key.key() == Qt::Key_Insert
        && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        return QClipboard::Selection;
    return QClipboard::Clipboard;
}

} // namespace

TextBox::TextBox(int index, Lines lines, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
{
    if (lines == Lines::One) {
        m_line = new QLineEdit(this);
        m_line->setFrame(false);
        m_line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_line->setMaxLength(design::kOneLineTextLimit);
        m_editor = m_line;
        m_line->installEventFilter(this);
        const auto changed = [this] { ++m_changes; };
        connect(m_line, &QLineEdit::textChanged, this, changed);
        connect(m_line, &QLineEdit::cursorPositionChanged, this, changed);
        connect(m_line, &QLineEdit::selectionChanged, this, changed);
    } else {
        m_lines = new SeveralLineEditor(this);
        m_lines->setFrameShape(QFrame::NoFrame);
        m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setTabChangesFocus(true);
        m_lines->document()->setDocumentMargin(1);
        m_editor = m_lines;
        m_lines->installEventFilter(this); // keys
        m_lines->viewport()->installEventFilter(this); // the mouse
        const auto changed = [this] { ++m_changes; };
        connect(m_lines, &QPlainTextEdit::textChanged, this, changed);
        connect(m_lines, &QPlainTextEdit::cursorPositionChanged, this, changed);
        connect(m_lines, &QPlainTextEdit::selectionChanged, this, changed);
    }
    // The boxes neither start nor take drags. A drag started by the editor's
    // auto-scroll can crash Qt 6.4's X11 drag code, and text moved between
    // boxes means nothing to the program, which never reads it; the second
    // reason keeps drags off on a Qt whose drag code is mended
    // (textbox_x11_test's selectedTextStartsNoDrag and boxesTakeNoDrops).
    m_editor->setAcceptDrops(false);
    if (m_lines)
        m_lines->viewport()->setAcceptDrops(false);
    // The box paints its colour itself and the editor lies clear over it, so
    // a new colour costs one repaint. Handing the colour to the editor in a
    // palette would ripple a palette change through the editor and its parts
    // every time, and one click of Random recolours boxes some 36 times.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_editor->setAutoFillBackground(false);
    // The editor takes the focus and stands in the tab order; the box only forwards.
    setFocusProxy(m_editor);
    applyPalette();
}

void TextBox::setBackColour(picker::ColourValue colour)
{
    const picker::ColourValue before = m_backColour;
    m_backColour = colour;
    update();
    // The hex code is the box's description, and only a new code is news.
    // The update handler of InstallAccessibility passes it on once, after
    // the click or key that made it has been handled.
    if (QAccessible::isActive() && ResolveColour(colour) != ResolveColour(before)) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString TextBox::hexCode() const
{
    return ResolveColour(m_backColour).name().mid(1).toUpper();
}

void TextBox::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    TellSelected(this, selected);
}

void TextBox::click()
{
    emit clicked(m_index);
}

void TextBox::setTextColour(picker::ColourValue colour)
{
    m_textColour = colour;
    applyPalette();
}

void TextBox::setInitialText(const QString& text)
{
    if (m_line)
        m_line->setText(text);
    else
        m_lines->setPlainText(text);
}

QString TextBox::text() const
{
    return m_line ? m_line->text() : m_lines->toPlainText();
}

void TextBox::applyPalette()
{
    QPalette palette = m_editor->palette();
    const QColor text = ResolveColour(m_textColour);
    for (const auto role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, Qt::transparent);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    m_editor->setPalette(palette);
    update();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ResolveColour(m_backColour));
    // Where the keyboard is, on a box of any colour: a ring of black and
    // white dashes, one of which stands out at 4.6:1 or more against any
    // colour, just inside the edge, so that the box's own colour lies on
    // both sides of it whatever colour its neighbours are.
    if (m_editor->hasFocus()) {
        const QRect ring = rect().adjusted(1, 1, -2, -2);
        painter.setPen(Qt::white);
        painter.drawRect(ring);
        QPen dashes(Qt::black);
        dashes.setDashPattern({2, 2});
        painter.setPen(dashes);
        painter.drawRect(ring);
    }
}

void TextBox::paste(QClipboard::Mode mode)
{
    // On X11 another program's selection is read as it comes, and the
    // window goes on answering meanwhile; what the program holds itself, and
    // every selection elsewhere, the clipboard gives at once.
    SelectionReader* reader = SelectionReader::instance();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool ownHeld = mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
    if (!reader || ownHeld) {
        insertPasted(OfferedText(mode));
        return;
    }
    // A paste that arrives after the user has moved on would land where
    // nobody expects it: it lands only on the box as it was asked for.
    const quint64 asked = m_changes;
    const qsizetype limit = m_line ? design::kOneLineTextLimit : design::kSeveralLineTextLimit;
    reader->read(mode, limit, this, [this, asked](const QString& text) {
        if (m_changes == asked && m_editor->hasFocus())
            insertPasted(text);
    });
}

void TextBox::insertPasted(const QString& text)
{
    if (m_line) {
        // As QLineEdit's own paste: nothing offered still replaces a selection.
        if (!text.isEmpty() || m_line->hasSelectedText())
            m_line->insert(text);
        return;
    }
    if (!text.isEmpty())
        static_cast<SeveralLineEditor*>(m_lines)->insertWithinLimit(text);
}

QMenu* TextBox::editMenu()
{
    // The editors' own menus ask the clipboard's owner whether it holds text
    // before they show, and an owner that never answers holds the window: for
    // seconds on X11, for a second on Wayland. There Paste is offered without
    // asking, and landing nothing is what it does when nothing is there;
    // offscreen the offer is known without a question to its owner.
    auto* menu = new QMenu(m_editor);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool selected = m_line ? m_line->hasSelectedText() : m_lines->textCursor().hasSelection();
    const bool empty = m_line ? m_line->text().isEmpty() : m_lines->document()->isEmpty();
    const auto add = [&](const char* name, const QString& caption, bool enabled, auto run) {
        QAction* action = menu->addAction(caption, this, run);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
    };
    add("edit-undo", WithShortcut(QLineEdit::tr("&Undo"), QKeySequence::Undo),
        m_line ? m_line->isUndoAvailable() : m_lines->document()->isUndoAvailable(),
        [this] { m_line ? m_line->undo() : m_lines->undo(); });
    add("edit-redo", WithShortcut(QLineEdit::tr("&Redo"), QKeySequence::Redo),
        m_line ? m_line->isRedoAvailable() : m_lines->document()->isRedoAvailable(),
        [this] { m_line ? m_line->redo() : m_lines->redo(); });
    menu->addSeparator();
    add("edit-cut", WithShortcut(QLineEdit::tr("Cu&t"), QKeySequence::Cut), selected,
        [this] { m_line ? m_line->cut() : m_lines->cut(); });
    add("edit-copy", WithShortcut(QLineEdit::tr("&Copy"), QKeySequence::Copy), selected,
        [this] { m_line ? m_line->copy() : m_lines->copy(); });
    const QString platform = QGuiApplication::platformName();
    const bool mayPaste = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))
        || !OfferedText(QClipboard::Clipboard).isEmpty();
    add("edit-paste", WithShortcut(QLineEdit::tr("&Paste"), QKeySequence::Paste), mayPaste,
        [this] { paste(QClipboard::Clipboard); });
    add("edit-delete", QLineEdit::tr("Delete"), selected, [this] {
        if (m_line) {
            m_line->del();
            return;
        }
        QTextCursor cursor = m_lines->textCursor();
        cursor.removeSelectedText();
        m_lines->setTextCursor(cursor);
    });
    menu->addSeparator();
    const bool allSelected = m_line && m_line->selectedText().size() == m_line->text().size();
    add("select-all", WithShortcut(QLineEdit::tr("Select All"), QKeySequence::SelectAll),
        !empty && !allSelected, [this] { m_line ? m_line->selectAll() : m_lines->selectAll(); });
    return menu;
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    // Every paste takes one route, which asks the clipboard's owner as
    // little as it can.
    if (event->type() == QEvent::KeyPress) {
        if (const auto mode = PasteKey(*static_cast<QKeyEvent*>(event))) {
            paste(*mode);
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        update(); // the focus ring
    } else if (event->type() == QEvent::FocusOut) {
        update();
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            ++m_changes; // a menu that pops up leaves the box its keyboard
    } else if (event->type() == QEvent::ContextMenu) {
        QMenu* menu = editMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
        && QGuiApplication::clipboard()->supportsSelection()) {
        // The editors paste the PRIMARY selection where the button comes up.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (m_line)
            m_line->deselect();
        else
            m_lines->setTextCursor(m_lines->cursorForPosition(at));
        paste(QClipboard::Selection);
        return true;
    }
    // A press inside selected text would start a drag once the pointer
    // moves; dropping the selection first makes it an ordinary press that
    // places the cursor, as a click there does anyway.
    if (m_lines && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QTextCursor cursor = m_lines->textCursor();
        const int at = m_lines->cursorForPosition(mouse->position().toPoint()).position();
        if (mouse->button() == Qt::LeftButton && cursor.hasSelection() && at >= cursor.selectionStart()
            && at <= cursor.selectionEnd()) {
            cursor.clearSelection();
            m_lines->setTextCursor(cursor);
        }
    }
    // A click is a press and a release of the left button inside the box.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed = mouse->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed = false;
        const QPoint inBox = mapFromGlobal(mouse->globalPosition().toPoint());
        if (mouse->button() == Qt::LeftButton && rect().contains(inBox))
            click();
    }
    return QWidget::eventFilter(watched, event);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_editor->setGeometry(rect());
}

} // namespace ui
