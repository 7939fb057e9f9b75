#pragma once

// Builds a window's controls from its design (design/form.h): each control
// becomes the widget of its kind, named, placed and coloured as the tables
// say, in table order so that what lies over a frame is drawn above it.

#include "controls.h"
#include "form.h"
#include "mainform.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

class QMenuBar;
class QObject;
class QWidget;

namespace ui {

struct BuiltControl {
    const design::Control* design;
    QWidget* widget;
};

// Builds every control of the window into client, which stands for its
// client area and carries the window's font. Binds no events.
std::vector<BuiltControl> BuildControls(const design::Window& window, QWidget* client);

// What the events of a window's controls and menu run, by purpose. A
// control runs the handler of its kind, a button its own command, a menu
// entry its action; the tables say which controls and entries have events.
struct Handlers {
    std::function<void(int box)> boxClicked; // a colour box
    std::function<void(int box)> valueClicked; // a box's hex code
    std::function<void(picker::Channel)> sliderChanged; // a new position, from the user or the picker
    std::function<void(picker::Channel)> sliderMoved; // the user's own move, after its change
    std::function<void(picker::Command)> command; // a button
    std::function<void(design::InfoWindowId)> showWindow; // a menu entry
    std::function<void()> endProgram; // a menu entry
};

// Binds every built control that the design gives an event to its handler,
// the connections living as long as context.
void BindControls(const std::vector<BuiltControl>& controls, QObject* context, const Handlers& handlers);

// Fills the menu bar from the menu's table, each entry bound to its action.
void BuildMenuBar(
    QMenuBar* bar, std::span<const design::MenuEntry> menu, QObject* context, const Handlers& handlers);

// The built widget for a designer name (and index in a control array), or nullptr.
QWidget* Built(const std::vector<BuiltControl>& controls, std::string_view name, int index = -1);

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ui
