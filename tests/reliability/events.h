#pragma once

// The user events the random driver plays, what each one does to the model,
// and the generator that draws them. Everything here is free of Qt: an event
// is a plain record, so a failing sequence can be printed, shrunk and played
// again on a fresh window.

#include "model.h"

#include <cstdint>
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
};

enum class Target { Box, Value, Button, Point };
enum class Part { LeftArrow, RightArrow, TroughLeft, TroughRight };
// The slider keys come first; Space clicks the focused button; Return,
// Escape and Alt with a letter must do nothing, as no button is the default
// or the cancel button and no caption carries an access key.
enum class Key { Left, Right, Up, Down, Home, End, PageUp, PageDown, Space, Return, Escape, AltLetter };
enum class Button { Left, Right, Middle };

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
    std::string text; // Type and Paste, UTF-8; the letter of AltLetter
    std::uint64_t drawSeed = 0; // what the random source gives while this event plays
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
    explicit Generator(std::uint64_t seed)
        : m_rng(seed)
    {
    }
    Event next(const Model& model);

private:
    Event click(const Model& model);
    Event sliderClick(const Model& model);
    std::string typed();
    std::string pasted();

    Rng m_rng;
};

} // namespace reliability
