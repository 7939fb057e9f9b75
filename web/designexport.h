#pragma once

#include <string>

// The windows' design as the page builds them, as JSON text: an object of
// the main window, its controls, the menu bar, the information windows and
// the highlight's colours.
std::string DesignForPage();
