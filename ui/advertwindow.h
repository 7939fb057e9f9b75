#pragma once

#include "infowindow.h"

namespace ui {

// An advert window for one of the three books, in the order of the Adverts
// menu: "Form5", "Form4" and "Form2". All three follow one plan (title,
// authors, cover with its ISBN, introduction and topics, and a footer); each
// puts the parts in places of its own.
class AdvertWindow : public InfoWindow {
public:
    explicit AdvertWindow(int book);
};

} // namespace ui
