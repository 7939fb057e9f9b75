#include "textbox.h"

#include "accessibility.h"
#include "systemcolours.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace ui {

namespace {

// Qt 6.4's text control reads the first format of whatever it is handed, so
// a paste from an empty or unowned clipboard (or PRIMARY selection, on a
// middle click) dereferences nothing and crashes. Only text is taken, and
// only as much as fits within the box's limit.
class SeveralLineEditor final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override { return source && source->hasText(); }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source || !source->hasText())
            return;
        const QTextCursor cursor = textCursor();
        const qsizetype held = document()->characterCount() - 1; // less the closing paragraph mark
        qsizetype room
            = TextBox::kSeveralLineLimit - held + (cursor.selectionEnd() - cursor.selectionStart());
        const QString text = source->text();
        if (text.size() <= room) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        if (room > 0 && text.at(room - 1).isHighSurrogate())
            --room; // never half a character
        if (room <= 0)
            return;
        QMimeData start;
        start.setText(text.left(room));
        QPlainTextEdit::insertFromMimeData(&start);
    }
};

} // namespace

TextBox::TextBox(int index, Lines lines, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
{
    if (lines == Lines::One) {
        m_line = new QLineEdit(this);
        m_line->setFrame(false);
        m_line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_line->setMaxLength(kOneLineLimit);
        m_editor = m_line;
        m_line->installEventFilter(this);
    } else {
        m_lines = new SeveralLineEditor(this);
        m_lines->setFrameShape(QFrame::NoFrame);
        m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setTabChangesFocus(true);
        m_lines->document()->setDocumentMargin(1);
        m_editor = m_lines;
        m_lines->viewport()->installEventFilter(this);
    }
    // The boxes neither start nor take drags. A drag started by the editor's
    // auto-scroll can crash Qt 6.4's X11 drag code, and text moved between
    // boxes means nothing to the program, which never reads it.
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
    ReportSelection(this);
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
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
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
