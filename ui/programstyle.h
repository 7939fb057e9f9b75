#pragma once

#include <QByteArray>
#include <QPalette>

namespace ui {

// The one look the windows are drawn for, whatever the desktop's theme:
// Fusion with its light palette and the program's own font. A dark theme,
// a style sheet or a desktop font would otherwise turn black captions onto
// dark buttons or move text out of its fixed box.

// Call before the QApplication is made: no platform theme is loaded, from
// the desktop session or from QT_QPA_PLATFORMTHEME, and none of a theme's
// deferred settings apply. Returns the variable's value to give back.
QByteArray KeepDesktopThemeOut();
// Call after, with what KeepDesktopThemeOut() returned, so programs started
// from this one still get the user's setting.
void GiveBackDesktopTheme(const QByteArray& platformTheme);

// Call once QApplication exists and before any window is built.
void ApplyProgramStyle();

} // namespace ui
