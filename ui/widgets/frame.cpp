/*
 * Paints a captioned group box: the widget is filled with its resolved background colour, then a
 * grey outline and a white one a pixel lower and to the right form an etched border, and the
 * caption is drawn over the border's top edge. The setters only store their value and schedule a
 * repaint.
 */
#include "frame.h"

#include "systemcolours.h"

#include <QPainter>

namespace ui {

Frame::Frame(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_captionFont(font())
{
    // The caption also names the box for assistive tools.
    setAccessibleName(caption);
}

void Frame::setCaptionFont(const QFont& font)
{
    m_captionFont = font;
    update();
}

void Frame::setBackColour(picker::ColourValue colour)
{
    m_backColour = colour;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor back = ResolveColour(m_backColour);
    painter.fillRect(rect(), back);

    const QFontMetrics metrics(m_captionFont);
    // The border runs through the middle of the caption.
    const int top = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    // A one-pixel pen's drawRect reaches one pixel past the right and bottom edges, so the -1
    // adjustments keep both outlines inside the widget.
    const QRect border = rect().adjusted(0, top, -1, -1);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(border.adjusted(1, 1, 0, 0));

    if (!m_caption.isEmpty()) {
        const int captionWidth = metrics.horizontalAdvance(m_caption);
        // The strip is 4 pixels wider than the text, leaving a 2-pixel gap on each side: 40-pixel
        // text gives a strip from x=8 to x=51.
        const QRect captionRect(8, 0, captionWidth + 4, metrics.height());
        // Filling the strip erases the border line behind the caption.
        painter.fillRect(captionRect, back);
        painter.setFont(m_captionFont);
        painter.setPen(kStandardText);
        painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}

} // namespace ui
