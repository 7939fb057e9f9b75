#include "scrollbar.h"

#include <QKeyEvent>
#include <QStyleOptionSlider>

namespace ui {

ScrollBar::ScrollBar(QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, 5);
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

void ScrollBar::initStyleOption(QStyleOptionSlider* option) const
{
    QScrollBar::initStyleOption(option);
    // A trough click moves one level, but the thumb should stay a small
    // square handle rather than a sixth of the trough.
    option->pageStep = 0;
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
