#pragma once

#include <QApplication>
#include <QMouseEvent>

// A mouse event with an explicit button state, for drags: QTest's own mouse
// moves carry no buttons.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
