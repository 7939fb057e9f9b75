#pragma once

#include "form.h"

#include <QWidget>

namespace ui {

// The About window or an advert window, built from its design
// (design/infoforms.h): a top-level window of its own, owned by no other,
// with a fixed client size. Its controls stand at fixed places, are never
// re-laid, and take neither the keyboard focus nor the mouse: these windows
// only show things.
class InfoWindow : public QWidget {
public:
    explicit InfoWindow(const design::Window& design);
};

} // namespace ui
