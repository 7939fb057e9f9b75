#pragma once

// The user events the random driver plays, what each one does to the model,
// and the generator that draws them. Everything here is free of Qt: an event
// is a plain record, so a failing sequence can be printed, shrunk and played
// again on a fresh window.

#include "model.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace reliability {

enum class Action {
    Click, // on a box, a value label, a button, or any point of the client area
    SliderClick, // on an arrow or the trough of a slider
    ThumbDrag, // press on a slider's thumb, move, release
    Key, // a key on the focused slider or button
    Tab,
    Backtab,
    Type, // text typed into the focused box
    Paste, // text pasted into the focused box with Ctrl+V
    Open, // an information window chosen from the menu bar
    CancelMenu, // the Adverts menu opened and left with Escape
    Close, // an information window's close box
    Resize, // the main window shrunk, maximised, then put back
    // Only on a real X11 display:
    Own, // someone takes the clipboard or the primary selection, or nobody holds it
    TextDrag, // the text of a box selected, pressed and dragged within or out of it
    MenuKeys, // a lone Alt, then keys on the menu bar
};

enum class Target { Box, Value, Button, Point };
enum class Part { LeftArrow, RightArrow, TroughLeft, TroughRight };
// The slider keys come first; Space clicks the focused button; Return,
// Escape and Alt with a letter must do nothing, as no button is the default
// or the cancel button and no caption carries an access key.
enum class Key { Left, Right, Up, Down, Home, End, PageUp, PageDown, Space, Return, Escape, AltLetter };
enum class Button { Left, Right, Middle };
enum class Selection { Clipboard, Primary };
// Who holds a selection: this program (with text, or data of an odd type),
// nobody, another program that answers, or a client that takes it and never
// answers a request for it.
enum class Owner { Program, Nobody, OtherProgram, Silent };
// How the user pastes: the keys, the edit menu of the box, or a middle click
// (which pastes the primary selection).
enum class Via { CtrlV, ShiftInsert, ContextMenu, MiddleClick };

// The kinds of data an owner offers: plain text first, then odd types; the
// payload is the event's text, taken as bytes.
inline constexpr const char* kOfferedTypes[] = {"text/plain", "image/png", "text/html", "text/uri-list",
    "application/octet-stream", "application/x-huewell-private", "text/plain;charset=ISO-8859-1"};
inline constexpr int kOfferedTypeCount = static_cast<int>(std::size(kOfferedTypes));

struct Event {
    Action action = Action::Click;
    Target target = Target::Box;
    int index = 0; // box, label, Command, channel or information window
    double u = 0.5, v = 0.5; // where in the target, as fractions of its size
    int x = 0, y = 0; // Target::Point: client coordinates; Resize: the small size
    int clicks = 1; // 2 for a double click
    Button button = Button::Left; // Click and SliderClick
    Part part = Part::LeftArrow;
    int level = 0; // ThumbDrag: where the thumb ends (-1 and 6 overshoot the ends)
    int dy = 0; // ThumbDrag: how far the pointer strays across the bar
    int steps = 1; // ThumbDrag: pointer moves on the way
    Key key = Key::Left;
    std::string text; // Type, Paste and Own, UTF-8 or any bytes; the letter of AltLetter
    std::uint64_t drawSeed = 0; // what the random source gives while this event plays
    Via via = Via::CtrlV; // Paste, and the one paste made while a silent client owns the selection
    Selection selection = Selection::Clipboard; // Own
    Owner owner = Owner::Program; // Own
    int offered = 0; // Own: index in kOfferedTypes; -1 for data with no type at all
    int toIndex = 0; // TextDrag: the box where the drag ends (Target::Box), else the point x, y
    double toU = 0.5, toV = 0.5;
    std::vector<Key> keys; // MenuKeys, after the lone Alt
};

std::string Describe(const Event& event);

// What the layout puts at a point of the client area, for clicks.
struct Hit {
    enum Kind { Nothing, Box, Value, Button, Slider, Edge } kind = Nothing;
    int index = -1;
};
Hit HitAt(int x, int y);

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

// A small, fixed generator, so a seed means the same sequence everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next();
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t m_state;
};

// Values for the random source: mostly uniform, often on the edges of a
// level (0, just under 1, exact sixths), and sometimes the same three
// levels again, so Random meets a pass that moves no slider.
class DrawSource {
public:
    explicit DrawSource(std::uint64_t seed = 0)
        : m_rng(seed)
    {
    }
    double next();

private:
    Rng m_rng;
    std::vector<double> m_lastTriple;
    std::vector<double> m_thisTriple;
    bool m_repeating = false;
};

class Generator {
public:
    // With realDisplay, events that only a real X11 display can play are
    // mixed in; without, the sequence is the same as it always was.
    explicit Generator(std::uint64_t seed, bool realDisplay = false)
        : m_rng(seed)
        , m_realDisplay(realDisplay)
    {
    }
    Event next(const Model& model);

private:
    Event click(const Model& model);
    Event sliderClick(const Model& model);
    Event displayOnly(const Model& model);
    Via pasteVia(bool middleClick);
    std::string typed();
    std::string pasted();
    std::string pastedOfAnySize();

    Rng m_rng;
    bool m_realDisplay = false;
    long m_count = 0;
};

} // namespace reliability
