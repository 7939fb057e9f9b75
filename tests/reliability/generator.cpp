/*
 * Turns one seeded Rng into a stream of random events for the reliability run, reading the Model
 * for focus, open windows, slider levels and menu state. Generator::next rolls a number below 1000
 * and either hands off to click or sliderClick, or fills the event inline with text from typed or
 * pasted. With a real display it may first return a Silent owner event on a fixed schedule, or a
 * displayOnly event. Every event leaves with a drawSeed taken from the same Rng. Every choice
 * takes Rng values in a fixed order, so moving any draw changes everything a seed produces after
 * it. DrawSource is a separate stream of unit values that sometimes replays its previous three.
 */
#include "generator.h"

#include "effects.h"
#include "mainwindowlayout.h"

#include <cmath>

namespace reliability {

namespace {

// Text of an exact number of bytes, all ASCII, that reads like a user's;
// in lines of the given length, or in one line.
std::string Ascii(std::size_t bytes, std::size_t start, std::size_t line = 0)
{
    // Read from offset start onward, so texts with different starts differ even at the same
    // length; the words hold no newline.
    static const std::string kWords = "the websafe colour FF6600 on 336699 and CCCCCC; ";
    std::string text;
    text.reserve(bytes);
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text.push_back(line && text.size() % line == line - 1 ? '\n' : kWords[(start + i) % kWords.size()]);
    return text;
}

} // namespace

// Adds a fixed constant to the state and mixes the result, so equal seeds give equal sequences
// everywhere; below, unit and chance all draw from here.
std::uint64_t Rng::next()
{
    // splitmix64
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double DrawSource::next()
{
    // A triple counts as done once its third value is returned, so it moves to m_lastTriple at the
    // start of the fourth call, and values come in groups of three.
    if (m_thisTriple.size() == 3) {
        m_lastTriple = m_thisTriple;
        m_thisTriple.clear();
    }
    if (m_thisTriple.empty())
        m_repeating = m_lastTriple.size() == 3 && m_rng.chance(12);
    double value;
    if (m_repeating) {
        // m_thisTriple holds 0, 1 or 2 values here, which picks the matching value of the previous
        // triple.
        value = m_lastTriple[m_thisTriple.size()];
    } else if (m_rng.chance(12)) {
        // k picks one of seven edges, 0, 1/6 … 5/6, 1. k 0 always yields exactly 0, and k 6 always
        // yields the largest double below 1. Any other k yields the edge itself or the double just
        // below it, half each; for example, k 3 gives 0.5 or nextafter(0.5, 0). The value 1.0
        // itself is never returned.
        const int k = m_rng.below(7);
        const double edge = k == 6 ? 1.0 : k / 6.0;
        value = k == 0 || m_rng.chance(50) ? (k == 6 ? std::nextafter(1.0, 0.0) : edge)
                                           : std::nextafter(edge, 0.0);
    } else {
        // Uniform in [0, 1).
        value = m_rng.unit();
    }
    m_thisTriple.push_back(value);
    return value;
}

// Rolls out of 100 pick the target: 50% a box, 28% a value, 14% a command button, 8% a client
// point; roll 77, for example, lands on Value. Buttons are 92% left, 5% right, 3% middle, and 6%
// of clicks are double.
Event Generator::click(const Model&)
{
    Event e;
    e.action = Action::Click;
    e.clicks = m_rng.chance(6) ? 2 : 1;
    const int button = m_rng.below(100);
    e.button = button < 92 ? Button::Left : button < 97 ? Button::Right : Button::Middle;
    e.u = m_rng.unit();
    e.v = m_rng.unit();
    const int roll = m_rng.below(100);
    if (roll < 50) {
        e.target = Target::Box;
        e.index = m_rng.below(kBoxCount);
    } else if (roll < 78) {
        e.target = Target::Value;
        e.index = m_rng.below(kBoxCount);
    } else if (roll < 92) {
        e.target = Target::Button;
        // 30% of button clicks go to Random; the rest spread evenly over all commands, Random
        // included.
        e.index = m_rng.chance(30) ? Ord(Command::Random) : m_rng.below(kCommandCount);
    } else {
        e.target = Target::Point;
        // Redraws until the point is neither an edge nor a slider, so a Point click never lands on
        // either.
        do {
            e.x = m_rng.below(layout::kClientWidth);
            e.y = m_rng.below(layout::kClientHeight);
        } while (HitAt(e.x, e.y).kind == Hit::Edge || HitAt(e.x, e.y).kind == Hit::Slider);
    }
    return e;
}

Event Generator::sliderClick(const Model& model)
{
    Event e;
    e.action = Action::SliderClick;
    e.index = m_rng.below(kChannelCount);
    e.u = m_rng.unit();
    e.v = m_rng.unit();
    // The middle button would jump the thumb to the pointer, which only the
    // style's geometry can predict; the right button must do nothing.
    e.button = m_rng.chance(5) ? Button::Right : Button::Left;
    // Redraws the part (Part values 0 to 3) and its click count until Applicable accepts them for
    // the model. Only parts up to RightArrow are double-clicked, 8% of the time.
    do {
        e.part = static_cast<Part>(m_rng.below(4));
        e.clicks = e.part <= Part::RightArrow && m_rng.chance(8) ? 2 : 1;
    } while (!Applicable(e, model));
    return e;
}

std::string Generator::typed()
{
    static const std::string kAlphabet
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !#$%&()*+,-./:;<=>?@[]^_{|}~";
    std::string text;
    // One to 12 characters. Each is a newline 4% of the time, a backspace 4%, and otherwise one of
    // kAlphabet.
    const int length = 1 + m_rng.below(12);
    for (int i = 0; i < length; ++i) {
        const int roll = m_rng.below(100);
        text += roll < 4 ? '\n'
            : roll < 8   ? '\b'
                       : kAlphabet[static_cast<std::size_t>(m_rng.below(static_cast<int>(kAlphabet.size())))];
    }
    return text;
}

std::string Generator::pasted()
{
    // Plain and hostile pieces: line breaks, tabs, a NUL, right-to-left
    // script, combining marks, characters outside the basic plane, a
    // replacement character and long runs without a space.
    static const char* const kPieces[] = {"abc ", "FF6600", "\n", "\r\n", "\t", nullptr /* a NUL */,
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 ", "e\xCC\x81\xCC\x81", "\xF0\x9F\x8E\xA8", "\xE2\x80\x8D",
        "\xEF\xBF\xBD", "\xE4\xB8\xAD\xE6\x96\x87", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "&H80000006", " "};
    const int roll = m_rng.below(100);
    // 70% of pastes have 1 to 16 pieces, 27% have 16 to 415, and 3% have 400 to 2399.
    const int pieces = roll < 70 ? 1 + m_rng.below(16)
        : roll < 97              ? 16 + m_rng.below(400)
                                 : 400 + m_rng.below(2000);
    std::string text;
    for (int i = 0; i < pieces; ++i) {
        const int k = m_rng.below(static_cast<int>(std::size(kPieces)));
        // The null entry stands for a NUL byte, pushed on its own because a C string cannot carry
        // it.
        if (!kPieces[k])
            text.push_back('\0');
        else
            text += kPieces[k];
    }
    return text;
}

std::string Generator::pastedOfAnySize()
{
    // Around the limits a box may set (8 KiB, the one-line edit's usual
    // 32,767 characters, a megabyte), one character beyond the basic plane
    // that straddles such a limit, and a megabyte and more.
    static const std::size_t kLimits[] = {8192, 32767, 32768};
    // Out of 1000: 70% a plain paste, 20% ASCII one byte short of a limit, at it or one past it,
    // 4% a character straddling a limit, 4.5% 64 KiB to 64 KiB + 4095, and 1.5% the megabyte.
    const int roll = m_rng.below(1000);
    // Drawn before any branch, so even the pasted() case uses up this value.
    const std::size_t start = static_cast<std::size_t>(m_rng.below(64));
    if (roll < 700)
        return pasted();
    if (roll < 900) {
        const std::size_t limit = kLimits[m_rng.below(static_cast<int>(std::size(kLimits)))];
        return Ascii(limit - 1 + static_cast<std::size_t>(m_rng.below(3)), start);
    }
    if (roll < 940) {
        const std::size_t limit = kLimits[m_rng.below(static_cast<int>(std::size(kLimits)))];
        // For limit 8192: 8191 ASCII bytes, then the four bytes at positions 8191 to 8194, then 3
        // more ASCII bytes.
        return Ascii(limit - 1, start) + "\xF0\x9F\x8E\xA8" + Ascii(3, start);
    }
    if (roll < 985)
        return Ascii(65536 + static_cast<std::size_t>(m_rng.below(4096)), start);
    // A megabyte in lines of 80: in one line that long, every key typed into
    // a several-line box afterwards costs most of a second, which would eat
    // the run's time.
    return Ascii(
        (1u << 20) + (m_rng.chance(50) ? 0u : 1u + static_cast<std::size_t>(m_rng.below(100))), start, 80);
}

Via Generator::pasteVia(bool middleClick)
{
    // With middleClick, rolls below 40 are middle clicks, so Ctrl+V keeps only rolls 40 to 59.
    // Otherwise rolls below 60 are Ctrl+V, 60 to 79 Shift+Insert, and the rest the context menu.
    const int roll = m_rng.below(100);
    if (middleClick && roll < 40)
        return Via::MiddleClick;
    return roll < 60 ? Via::CtrlV : roll < 80 ? Via::ShiftInsert : Via::ContextMenu;
}

Event Generator::displayOnly(const Model& model)
{
    Event e;
    // The several-line boxes (0 and 1) paste through another editor than the rest.
    const int box = m_rng.chance(50) ? m_rng.below(2) : m_rng.below(kBoxCount);
    // 30% ownership, 25% paste, 20% middle click, 20% text drag, 5% menu keys.
    const int roll = m_rng.below(100);
    if (roll < 30) {
        e.action = Action::Own;
        e.selection = m_rng.chance(50) ? Selection::Clipboard : Selection::Primary;
        const int owner = m_rng.below(100);
        e.owner = owner < 40 ? Owner::Program : owner < 65 ? Owner::Nobody : Owner::OtherProgram;
        if (e.owner != Owner::Nobody) {
            // 65% offer type 0, the rest a type from 1 to kOfferedTypeCount - 1. When the program
            // is the owner, 8% of events then become -1.
            e.offered = m_rng.chance(65) ? 0 : 1 + m_rng.below(kOfferedTypeCount - 1);
            if (e.owner == Owner::Program && m_rng.chance(8))
                e.offered = -1;
            e.text = pastedOfAnySize();
        }
    } else if (roll < 55) {
        // With no box in focus the event is a Tab, and it still carries the via and text drawn
        // below.
        e.action = FocusIsBox(model.focus()) ? Action::Paste : Action::Tab;
        e.via = pasteVia(false);
        if (m_rng.chance(50))
            e.text = pastedOfAnySize(); // else whatever the clipboard holds
    } else if (roll < 75) {
        e.action = Action::Click;
        e.target = Target::Box;
        e.index = box;
        e.button = Button::Middle;
        e.u = m_rng.unit();
        e.v = m_rng.unit();
    } else if (roll < 95) {
        e.action = Action::TextDrag;
        e.index = box;
        e.u = m_rng.unit();
        e.v = m_rng.unit();
        if (m_rng.chance(70)) {
            e.target = Target::Box;
            // 40% drop back into the same box, the rest into any box, which may again be the same
            // one.
            e.toIndex = m_rng.chance(40) ? box : m_rng.below(kBoxCount);
            e.toU = m_rng.unit();
            e.toV = m_rng.unit();
        } else {
            e.target = Target::Point;
            e.x = m_rng.below(layout::kClientWidth);
            e.y = m_rng.below(layout::kClientHeight);
        }
        e.steps = 1 + m_rng.below(8);
    } else {
        // Mostly moves, so that a walk gets somewhere before it runs an entry.
        static const Key kWeighted[] = {Key::Left, Key::Left, Key::Left, Key::Right, Key::Right, Key::Right,
            Key::Down, Key::Down, Key::Down, Key::Up, Key::Up, Key::Escape, Key::Space, Key::Return};
        e.action = Action::MenuKeys;
        // Follows the menu's state while drawing: it starts from what Alt leaves, given the
        // model's lingering entry, and stops adding keys once the menu is off. There are 0 to 7
        // keys.
        MenuState state = MenuAfterAlt(model.lingeringMenuEntry());
        const int keys = m_rng.below(8);
        for (int k = 0; k < keys && state.mode != MenuState::Off; ++k) {
            e.keys.push_back(kWeighted[m_rng.below(static_cast<int>(std::size(kWeighted)))]);
            const MenuStep step = MenuAfterKey(state, e.keys.back());
            // An exit, or a key that opens a window, resets the state to a default MenuState.
            state = step.exit || step.window >= 0 ? MenuState {} : step.state;
        }
    }
    return e;
}

Event Generator::next(const Model& model)
{
    if (m_realDisplay) {
        // A client that never answers holds every paste for Qt's clipboard
        // timeouts (seconds each), so it comes on a fixed, sparse schedule:
        // early in a run, once for each selection.
        const long due = ++m_count % 10000;
        if (due == 400 || due == 900) {
            Event e;
            e.action = Action::Own;
            e.owner = Owner::Silent;
            e.index = m_rng.chance(60) ? m_rng.below(2) : m_rng.below(kBoxCount);
            e.selection = due == 400 ? Selection::Clipboard : Selection::Primary;
            e.via = e.selection == Selection::Primary ? Via::MiddleClick : pasteVia(false);
            // If the model rejects the chosen way of pasting, the context menu is used instead.
            if (!Applicable(e, model))
                e.via = Via::ContextMenu;
            e.drawSeed = m_rng.next();
            return e;
        }
        // Otherwise 20% of the remaining real-display calls are display-only events.
        if (m_rng.chance(20)) {
            Event e = displayOnly(model);
            e.drawSeed = m_rng.next();
            return e;
        }
    }
    Event e;
    // Out of 1000: 33% click, 15% slider click, 6% thumb drag, 10% keys, 12% tab or backtab, 9%
    // typing, 4% paste, 3.5% open, 3.5% close, 1.5% cancel menu, 1% resize, 1.5% click.
    const int roll = m_rng.below(1000);
    if (roll < 330) {
        e = click(model);
    } else if (roll < 480) {
        e = sliderClick(model);
    } else if (roll < 540) {
        e.action = Action::ThumbDrag;
        e.index = m_rng.below(kChannelCount);
        const int kind = m_rng.below(10);
        // 10% a level out of range (-1 or 6), 10% the slider's current level in the model, and
        // otherwise a level from 0 to 5.
        e.level = kind == 0 ? (m_rng.chance(50) ? -1 : 6)
            : kind == 1     ? model.picker().sliders.at[e.index]
                            : m_rng.below(6);
        e.dy = m_rng.below(41) - 20;
        e.steps = 1 + m_rng.below(6);
    } else if (roll < 640) {
        if (m_rng.chance(12)) {
            e.action = Action::Key;
            // Return or one of the two keys after it in Key's order, with one letter from the
            // string as text.
            e.key = static_cast<Key>(Ord(Key::Return) + m_rng.below(3));
            e.text = std::string(1, "RBWGEAX"[m_rng.below(7)]);
        } else if (FocusIsSlider(model.focus())) {
            e.action = Action::Key;
            e.key = static_cast<Key>(m_rng.below(8));
        } else if (FocusIsButton(model.focus())) {
            e.action = Action::Key;
            e.key = Key::Space;
        } else {
            e.action = Action::Type;
            e.text = typed();
        }
    } else if (roll < 760) {
        e.action = m_rng.chance(55) ? Action::Tab : Action::Backtab;
    } else if (roll < 850) {
        // Without a box in focus the event becomes a Tab, still carrying the typed text.
        e.action = FocusIsBox(model.focus()) ? Action::Type : Action::Tab;
        e.text = typed();
    } else if (roll < 890) {
        e.action = FocusIsBox(model.focus()) ? Action::Paste : Action::Backtab;
        e.text = pasted();
    } else if (roll < 925) {
        e.action = Action::Open;
        e.index = m_rng.below(kInfoWindowCount);
    } else if (roll < 960) {
        std::vector<int> open;
        for (int w = 0; w < kInfoWindowCount; ++w)
            if (model.isOpen(w))
                open.push_back(w);
        // With nothing open, a close becomes an open so that the roll still yields an event.
        if (open.empty()) {
            e.action = Action::Open;
            e.index = m_rng.below(kInfoWindowCount);
        } else {
            e.action = Action::Close;
            e.index = open[static_cast<std::size_t>(m_rng.below(static_cast<int>(open.size())))];
        }
    } else if (roll < 975) {
        e.action = Action::CancelMenu;
    } else if (roll < 985) {
        e.action = Action::Resize;
        e.x = 1 + m_rng.below(120);
        e.y = 1 + m_rng.below(120);
    } else {
        e = click(model);
    }
    e.drawSeed = m_rng.next();
    return e;
}

} // namespace reliability
