#pragma once

#include <QFont>

namespace ui {

// The program's one typeface, shipped inside the executable so every text
// shows even on a machine whose font configuration is broken or missing.
// Sizes are in points at 96 dpi, set in logical pixels so the texts fit
// their boxes whatever the screen claims.
QFont UiFont(double points);

} // namespace ui
