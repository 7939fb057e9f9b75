#pragma once

#include <QIcon>

namespace ui {

// The program's icon at every size a window manager, task switcher or dock
// asks for, 16 to 256 pixels, the same pixels as the packaged icon theme's.
// One icon for the whole run, each size made only when asked for.
QIcon ProgramIcon();

} // namespace ui
