#pragma once

// What a screen reader is told of the main window beyond the controls' names,
// in the same words by the desktop program and the page: how a box or hex code
// is described, a slider's level, and the short reports that follow a click
// on a box or hex code and a command over the whole grid.

#include <span>
#include <string>
#include <string_view>

namespace design::spoken {

// A box or hex code as described: its hex code, and whether it is the
// selected one ("000000, selected").
std::string Described(std::string_view hexCode, bool selected);

// A slider's level as the window shows it ("Level CC").
std::string Level(std::string_view caption);

// After a click that selects a box: which box, and its colour
// ("Colour box 6 selected, FFFFFF.").
std::string Selection(std::string_view boxName, std::string_view hexCode);

// After a command: the grid's colours in few words, then the selected box
// ("All boxes CCCCCC. Colour box 6 selected.", "Boxes recoloured. Colour box
// 9 selected, 669933."). hexCodes are the boxes' in index order.
std::string CommandResult(std::span<const std::string> hexCodes, int selected, std::string_view selectedName);

} // namespace design::spoken
