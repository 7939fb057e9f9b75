#pragma once

#include <string>

// The windows' design as the page builds them, as JSON text: an object of
// the main window, its controls, the menu bar and the information windows.
std::string DesignForPage();
