#pragma once

#include "textbox.h"

#include <QAbstractScrollArea>

// The widget that takes the pointer's events for a box: the viewport of a
// several-line editor, the one-line editor itself.
inline QWidget* PointerTarget(const ui::TextBox& box)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box.editor()))
        return area->viewport();
    return box.editor();
}
