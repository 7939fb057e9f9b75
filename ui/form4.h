#pragma once

#include "advertwindow.h"

namespace ui {

// The advert for the second book, with a closing sentence after its topics.
class Form4 : public AdvertWindow {
public:
    Form4();
};

} // namespace ui
