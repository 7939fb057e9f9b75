#pragma once

// One user event the random driver plays, as a plain record free of Qt, so a
// failing sequence can be printed, shortened and played again on a fresh
// window; and what a click lands on, by the layout.

#include "model.h"
#include "selections.h"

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
using testsupport::Selection;
// Who holds a selection: this program (with text, or data of an odd type),
// nobody, another program that answers, or a client that takes it and never
// answers a request for it.
enum class Owner { Program, Nobody, OtherProgram, Silent };
// How the user pastes: the keys, the edit menu of the box, or a middle click
// (which pastes the primary selection).
using Via = testsupport::PasteRoute;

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

// What the layout puts at a point of the client area.
struct Hit {
    enum Kind { Nothing, Box, Value, Button, Slider, Edge } kind = Nothing;
    int index = -1;
};
Hit HitAt(int x, int y);

// What a click event lands on: its target, or what lies at its point.
// Nothing for any other event.
Hit HitOf(const Event& event);

inline constexpr const char* kChannelNames[] = {"red", "green", "blue"};

template<class E> int Ord(E value)
{
    return static_cast<int>(value);
}

} // namespace reliability
