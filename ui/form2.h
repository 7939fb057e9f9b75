#pragma once

#include "advertwindow.h"

namespace ui {

// The advert for the third book, with six topics and a landscape cover.
class Form2 : public AdvertWindow {
public:
    Form2();
};

} // namespace ui
