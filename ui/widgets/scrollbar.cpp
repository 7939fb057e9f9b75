#include "scrollbar.h"

#include "colourcode.h"
#include "spoken.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace ui {

ScrollBar::ScrollBar(QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, picker::kLevelCount - 1);
    setSingleStep(1);
    setPageStep(1);
    setTracking(false); // a drag reports only when it ends
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QRect ScrollBar::subControlRect(QStyle::SubControl control) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
}

void ScrollBar::setLevelText(const QString& text)
{
    // raises the description's change
    setAccessibleDescription(QString::fromStdString(design::spoken::Level(text.toStdString())));
}

void ScrollBar::initStyleOption(QStyleOptionSlider* option) const
{
    QScrollBar::initStyleOption(option);
    // A trough click moves one level, but the thumb should stay a small
    // square handle rather than a level's share of the trough.
    option->pageStep = 0;
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    // The window's focus widget rather than hasFocus(): without a window
    // manager no window is ever active, yet the keys still come here.
    if (window()->focusWidget() != this)
        return;
    // The style marks no focus on a scroll bar; a keyboard user must see
    // which slider the arrow keys will move.
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(subControlRect(QStyle::SC_ScrollBarSlider).adjusted(2, 2, -3, -3));
}

void ScrollBar::focusInEvent(QFocusEvent* event)
{
    QScrollBar::focusInEvent(event);
    update();
}

void ScrollBar::focusOutEvent(QFocusEvent* event)
{
    QScrollBar::focusOutEvent(event);
    update();
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Qt's horizontal scroll bar turns the arrow keys round; here Left and Up
    // lower the level, Right and Down raise it.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    default:
        QScrollBar::keyPressEvent(event);
    }
}

} // namespace ui
