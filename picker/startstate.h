#pragma once

#include "colourcode.h"

#include <array>

namespace picker {

// What the main window's controls hold when it opens, before any handler has
// run. The picker keeps its state in the controls, so this is where it starts.

// A checkerboard: the window-frame reference in boxes 0, 4, 6 and 8, plain
// black in box 2 and white in the odd boxes.
inline constexpr std::array<ColourValue, 9> kStartBoxColours = {kWindowFrameColour, kWhite, kBlack, kWhite,
    kWindowFrameColour, kWhite, kWindowFrameColour, kWhite, kWindowFrameColour};

// Each value label's first hex code: 000000 under the even boxes, FFFFFF under the odd.
constexpr const char* StartHexCode(int box)
{
    return box % 2 == 0 ? "000000" : "FFFFFF";
}

// Value label 0 starts highlighted, in a darker grey than the picker's own
// highlight, which replaces it at the first selection or grid command.
inline constexpr ColourValue kStartHighlight = 0xC0C0C0;

} // namespace picker
