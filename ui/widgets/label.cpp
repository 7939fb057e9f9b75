#include "label.h"

#include "accessibility.h"
#include "systemcolours.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

Label::Label(int index, QWidget* parent)
    : QLabel(parent)
    , m_index(index)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setMargin(0);
    setIndent(0);
    // A fixed background behind the text: never let a dark theme pick the text colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kStandardText);
    setPalette(palette);
}

void Label::setBackColour(picker::ColourValue colour)
{
    m_backColour = colour;
    update();
}

void Label::setOpaque(bool opaque)
{
    m_opaque = opaque;
    update();
}

void Label::setCentred(bool centred)
{
    setAlignment(Qt::AlignTop | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
}

void Label::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    TellSelected(this, selected);
}

void Label::click()
{
    emit clicked(m_index);
}

void Label::paintEvent(QPaintEvent* event)
{
    if (m_opaque) {
        QPainter painter(this);
        painter.fillRect(rect(), ResolveColour(m_backColour));
    }
    QLabel::paintEvent(event);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isClick
        = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (isClick)
        click();
}

} // namespace ui
