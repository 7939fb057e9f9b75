#pragma once

#include <QKeySequence>
#include <QString>

namespace ui {

// An edit-menu entry's caption with its key shown at the right, as Qt's own
// edit menus show it.
inline QString WithShortcut(const QString& text, QKeySequence::StandardKey key)
{
    return text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace ui
