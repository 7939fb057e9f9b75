#pragma once

// Builds a window's controls from its design (design/form.h): each control
// becomes the widget of its kind, named, placed and coloured as the tables
// say, in table order so that what lies over a frame is drawn above it.

#include "form.h"

#include <QString>

#include <vector>

class QWidget;

namespace ui {

struct BuiltControl {
    const design::Control* design;
    QWidget* widget;
};

// Builds every control of the window into client, which stands for its
// client area and carries the window's font. Binds no events.
std::vector<BuiltControl> BuildControls(const design::Window& window, QWidget* client);

// The built widget for a designer name (and index in a control array), or nullptr.
QWidget* Built(const std::vector<BuiltControl>& controls, std::string_view name, int index = -1);

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ui
