#pragma once

// What each event does to the model, and the menu bar's keyboard mode as
// the model follows it.

#include "event.h"
#include "model.h"

#include <string>
#include <vector>

namespace reliability {

// Whether the event makes sense in this state (a key needs a focused slider
// or button, typing a focused box, closing an open window). A shortened
// sequence skips the events that no longer apply.
bool Applicable(const Event& event, const Model& model);

// How many times the event runs Random, and so how many draws it must take.
int RandomCommands(const Event& event, const Model& model);

// The event's effect on the model; draws holds what the random source gave.
void Apply(const Event& event, Model& model, const std::vector<double>& draws);

// Where a slider key leaves the slider: Left, Up and PageUp lower the level
// by one, Right, Down and PageDown raise it, Home and End go to the ends.
int PositionAfterKey(Key key, int position);

// The menu bar driven from the keyboard: Exit, About, then the Adverts menu
// with its three entries, under Qt's rules. A lone Alt puts the bar in
// keyboard mode on Exit. On the bar, Left and Right move and wrap around,
// Space and Return run Exit or About, and Up, Down, Space or Return open
// Adverts on its first entry. In the open menu, Up and Down move and wrap,
// Return runs the entry, Space (which the style does not let run an entry)
// reaches the bar and opens the menu afresh, Escape closes it back to the bar,
// and Left or Right close it and go on along the bar; from then on the bar
// opens Adverts again whenever it comes to it. Escape on the bar leaves the
// keyboard mode, as does running an entry.
inline constexpr int kMenuBarEntries = 3;
inline constexpr int kExitEntry = 0, kAboutEntry = 1, kAdvertsEntry = 2;
inline constexpr int kAdvertsItems = 3;

struct MenuState {
    enum Mode { Off, Bar, Open } mode = Off;
    int entry = 0; // on the bar
    int item = 0; // in the open menu
    bool reopen = false; // the bar opens Adverts when it comes to it
    bool operator==(const MenuState&) const = default;
};

struct MenuStep {
    MenuState state;
    bool exit = false; // Exit ran: the program ends
    int window = -1; // the information window it opened
};

// A lone Alt starts on Exit, or on an entry still current from the mouse.
MenuState MenuAfterAlt(int lingering = -1);
MenuStep MenuAfterKey(const MenuState& state, Key key);
std::string Describe(const MenuState& state);

} // namespace reliability
