#include "scrollbar.h"

namespace ui {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, 5);
    setSingleStep(1);
    setPageStep(1);
    setTracking(false); // a drag reports only when it ends
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace ui
