#pragma once

#include <QFont>

namespace ui {

// The program's one typeface, shipped inside the executable so every text
// shows even on a machine whose font configuration is broken or missing.
// Sizes are in points at 96 dpi, set in logical pixels so the texts fit
// their boxes whatever the screen claims.
QFont UiFont(double points);

inline constexpr double kSmall = 8.25;
inline constexpr double kMedium = 9.75;
inline constexpr double kLarge = 12.0;
inline constexpr double kTitle = 13.5;

} // namespace ui
