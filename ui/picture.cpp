/*
 * Paints a resource picture one pixel inside a black border; being opaque-painted, the widget is
 * fully covered only when sized to the picture plus two pixels.
 */
#include "picture.h"

#include <QPainter>

namespace ui {

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent), m_pixmap(resource)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawPixmap(1, 1, m_pixmap);
}

} // namespace ui
