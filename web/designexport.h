#pragma once

#include <emscripten/val.h>

// The windows' design as the page builds them: a plain object of the main
// window, its controls, the menu bar and the information windows.
emscripten::val DesignForPage();
