#include "textbox.h"

#include "systemcolours.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <climits>

namespace ui {

TextBox::TextBox(int index, Lines lines, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
{
    if (lines == Lines::One) {
        m_line = new QLineEdit(this);
        m_line->setFrame(false);
        m_line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_line->setMaxLength(INT_MAX); // no length limit
        m_editor = m_line;
        m_line->installEventFilter(this);
    } else {
        m_lines = new QPlainTextEdit(this);
        m_lines->setFrameShape(QFrame::NoFrame);
        m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setTabChangesFocus(true);
        m_lines->document()->setDocumentMargin(1);
        m_editor = m_lines;
        m_lines->viewport()->installEventFilter(this);
    }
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
    m_backColour = colour;
    update();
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
    // A click is a press and a release of the left button inside the box.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed = mouse->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed = false;
        const QPoint inBox = mapFromGlobal(mouse->globalPosition().toPoint());
        if (mouse->button() == Qt::LeftButton && rect().contains(inBox))
            emit clicked(m_index);
    }
    return QWidget::eventFilter(watched, event);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_editor->setGeometry(rect());
}

} // namespace ui
