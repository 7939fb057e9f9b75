#pragma once

namespace ui {

// Gives the application the one style and palette its windows are drawn
// for, whatever the desktop's theme. Call once, after QApplication exists
// and before any window is built.
void ApplyProgramStyle();

} // namespace ui
