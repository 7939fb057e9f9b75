#pragma once

#include "advertwindow.h"

namespace ui {

// The advert for the first book, with a review quotation.
class Form5 : public AdvertWindow {
public:
    Form5();
};

} // namespace ui
