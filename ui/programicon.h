#pragma once

#include <QIcon>

namespace ui {

// The program's icon at every size a window manager or task switcher asks
// for: the 32-pixel picture and its twice-size version, and the packaged
// icon theme's sizes for the rest.
QIcon ProgramIcon();

} // namespace ui
