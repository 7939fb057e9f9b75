#pragma once

// Where the keyboard or the mouse is, drawn alike by every front end: the
// highlighted menu entry and the open entry of the menu bar, the active
// information window's title bar on the page, selected text. White on this
// blue reads at 6.03:1, above the 4.5:1 that text needs, and still above it
// in the thin antialiased strokes of a menu's small text, which come out
// short of white (5.0:1 measured); the blue before it, 0x308CC6, read at
// 3.68:1.

#include "form.h"

namespace design {

inline constexpr ColourValue kHighlight = 0x946824; // #246894
inline constexpr ColourValue kHighlightText = kWhite;

} // namespace design
