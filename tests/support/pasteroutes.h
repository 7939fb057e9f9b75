#pragma once

// Pasting into a box of a window by each route a user has, through the
// window system's input path.

#include "selections.h"

#include <QPoint>

#include <optional>
#include <string>

class QWindow;

namespace testsupport {

// Pastes into the box at `at` (in `window`'s coordinates) by `route`; the
// keys go to the widget with the keyboard, which must be that box. Through
// the edit menu, its Paste entry is clicked as soon as the menu shows, or the
// menu left when Paste is greyed out (nothing to paste). With `movePointer`
// the pointer travels to where it clicks, as a real one does on a real
// display. Returns what went wrong, if anything.
std::optional<std::string> PasteBy(PasteRoute route, QWindow* window, QPoint at, bool movePointer);

// Right-clicks at `at` in `window` and clicks the entry named `entry` of the
// menu that opens, as soon as it shows; the menu is left when that entry is
// missing or greyed out. Nothing when no menu opened, else whether the entry
// was chosen.
std::optional<bool> ChooseFromMenu(QWindow* window, QPoint at, const char* entry, bool movePointer);

} // namespace testsupport
