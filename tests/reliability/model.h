#pragma once

// A reference model of what a user can observe in the main window, written
// from the picker's rules as end states: it never replays the handlers step
// by step and uses nothing of the picker's code but its colour type and
// named colours. The random driver holds the real window against it.

#include "colourcode.h"
#include "mainform.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace reliability {

using picker::ColourValue;

// The model states its own counts; the window's design must agree.
inline constexpr int kBoxCount = 9;
enum Channel { kRed = 0, kGreen = 1, kBlue = 2 };
inline constexpr int kChannelCount = 3;
enum class Command { White, Black, Grey, Random, Reset };
inline constexpr int kCommandCount = 5;
// About, then one a book in menu order: how many books there are is the
// design's to say.
inline constexpr int kInfoWindowCount = design::kInfoWindowCount;
inline constexpr int kDrawsPerRandom = 30;
static_assert(kBoxCount == design::kBoxCount);
static_assert(kChannelCount == static_cast<int>(design::kChannels.size()));
static_assert(kCommandCount == design::kButtonCount);

struct Levels {
    std::array<int, 3> at {}; // indexed by Channel
    bool operator==(const Levels&) const = default;
};

// The encoding, written out on its own: each byte of a colour is 0x33 times
// its level, red in the low byte; a system-colour reference reads as black.
ColourValue ColourOf(const Levels& levels);
std::string HexOf(const Levels& levels);
Levels LevelsOf(ColourValue colour);
std::string LevelName(int level);
bool IsWebSafe(ColourValue colour);
int LevelDrawn(double value); // the level one value of the random source gives

// Everything the picker keeps in the window, plus the selection.
struct PickerState {
    std::array<ColourValue, kBoxCount> box {};
    std::array<std::string, kBoxCount> caption;
    std::array<bool, kBoxCount> opaque {};
    std::array<ColourValue, kBoxCount> valueBack {}; // seen only while opaque
    Levels sliders;
    std::array<std::string, 3> levelCaption;
    int selected = 0;
};

// The keyboard's tab order: boxes 0 to 8, White, Black, Grey, the red, green
// and blue sliders, Random, Reset.
inline constexpr int kTabStops = 17;
static_assert(kTabStops == design::kFocusStops);
constexpr int FocusOfBox(int box)
{
    return box;
}
constexpr int FocusOfSlider(int channel)
{
    return 12 + channel;
}
// The keyboard on a hex code, whose text the mouse selected: no tab stop.
inline constexpr int kFocusOnHexCode = -1;
int FocusOfCommand(Command command);
bool FocusIsBox(int focus);
bool FocusIsSlider(int focus);
bool FocusIsButton(int focus);
Command CommandAtFocus(int focus);

class Model {
public:
    Model(); // the start-up state, after the load handler

    const PickerState& picker() const { return m_state; }
    // The tab stop with the keyboard, or kFocusOnHexCode.
    int focus() const { return m_onHexCode ? kFocusOnHexCode : m_focus; }
    bool isOpen(int window) const { return m_open.at(static_cast<std::size_t>(window)); }
    int openCount() const;

    // A click on box i or on value label i.
    void select(int box);
    // A user's action on a slider that leaves it at position (clamped to the
    // range); nothing happens unless the position changed.
    void moveSlider(int channel, int position);
    // Random takes kDrawsPerRandom values; the other commands none.
    void command(Command command, std::span<const double> draws = {});

    void setFocus(int stop)
    {
        m_focus = stop;
        m_onHexCode = false;
    }
    // Text selected in a hex code brings the keyboard there; Tab goes on
    // from the stop it came from.
    void focusHexCode() { m_onHexCode = true; }
    void tab(bool forward)
    {
        m_onHexCode = false;
        m_focus = (m_focus + (forward ? 1 : kTabStops - 1)) % kTabStops;
    }
    void open(int window) { m_open.at(static_cast<std::size_t>(window)) = true; }
    void close(int window) { m_open.at(static_cast<std::size_t>(window)) = false; }

    // A menu bar entry chosen with the mouse (About: it has no menu) stays
    // the bar's current one until the bar next leaves its keyboard mode or
    // a menu of it closes; -1 for none.
    int lingeringMenuEntry() const { return m_lingeringMenuEntry; }
    void setLingeringMenuEntry(int entry) { m_lingeringMenuEntry = entry; }

    // Exit ran: every window is gone and the program ends.
    void quit()
    {
        m_ended = true;
        m_open = {};
    }
    bool ended() const { return m_ended; }

private:
    void moveHighlight(int to);
    void bringSlidersToSelectedBox();
    void fill(const std::array<ColourValue, kBoxCount>& colours);
    void setSliders(const Levels& levels);

    PickerState m_state;
    int m_focus = 0;
    bool m_onHexCode = false;
    std::array<bool, kInfoWindowCount> m_open {};
    bool m_ended = false;
    int m_lingeringMenuEntry = -1;
};

// The rules that hold whenever no handler runs, read off any picker state
// (the window's or the model's). Each broken rule is one line; none is empty.
std::vector<std::string> BrokenInvariants(const PickerState& state);

} // namespace reliability
