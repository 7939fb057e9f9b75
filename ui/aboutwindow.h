#pragma once

#include "infowindow.h"

namespace ui {

// The About window ("Form3"): what the program does and how to use it, with
// notes on the author, the adverts and the licence.
class AboutWindow : public InfoWindow {
public:
    AboutWindow();
};

} // namespace ui
