/*
 * Generates random user events, supplies the values the Random command draws, and carries the
 * event descriptions, menu stepping, hit testing and model effects that go with them. DrawSource
 * hands out values in triples and favours sixths of the unit interval and the values just below
 * them; it sometimes repeats the previous triple whole. Generator::next picks an action by
 * weighted rolls and reads the model's focus, open windows, slider levels and lingering menu entry
 * to fit each event to the current state. Each event is stamped with a drawSeed from the same Rng.
 * The generator only reads the model; Apply is what moves it on.
 */
#include "events.h"

#include "layout.h"

#include <cmath>
#include <cstdio>

namespace reliability {

namespace {

const char* const kCommandNames[] = {"White", "Black", "Grey", "Random", "Reset"};
const char* const kChannelNames[] = {"red", "green", "blue"};
// Indexed by e.index for Open and Close: About, then the three adverts in menu order.
const char* const kWindowNames[] = {"About", "Adverts entry 1", "Adverts entry 2", "Adverts entry 3"};
const char* const kPartNames[]
    = {"left arrow", "right arrow", "trough left of the thumb", "trough right of the thumb"};
const char* const kKeyNames[] = {
    "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown", "Space", "Return", "Escape", "Alt+"};
const char* const kButtonNames[] = {"", "right-", "middle-"};
const char* const kSelectionNames[] = {"the clipboard", "the primary selection"};
const char* const kViaNames[]
    = {"Ctrl+V", "Shift+Insert", "the Paste entry of its edit menu", "a middle click"};
// Indexed by kExitEntry, kAboutEntry and kAdvertsEntry in the MenuState Describe.
const char* const kEntryNames[] = {"Exit", "About", "Adverts"};

template<class E> int Ord(E value)
{
    return static_cast<int>(value);
}

// Shows at most limit bytes, with newline, backspace, tab and other control bytes escaped. Longer
// text gets "..." after the closing quote; bytes from 0x7F up are copied raw, so the cut can split
// a UTF-8 character.
std::string Quoted(const std::string& text, std::size_t limit = 40)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            out += "\\n";
        else if (c == '\b')
            out += "\\b";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else
            out += static_cast<char>(c);
    }
    out += text.size() > limit ? "\"..." : "\"";
    return out;
}

std::string Fraction(double u, double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", u, v);
    return text;
}

// The Command a click on the hit runs, if any.
bool HitsCommand(const Event& event, Command* command)
{
    // Only the left button runs a command; right and middle clicks merely move the focus.
    if (event.button != Button::Left)
        return false;
    Hit hit;
    if (event.target == Target::Button)
        hit = {Hit::Button, event.index};
    else if (event.target == Target::Point)
        hit = HitAt(event.x, event.y);
    // Box and Value targets leave hit at Nothing, so they never run a command.
    if (hit.kind != Hit::Button)
        return false;
    *command = static_cast<Command>(hit.index);
    return true;
}

int PartDelta(Part part)
{
    return part == Part::LeftArrow || part == Part::TroughLeft ? -1 : 1;
}

std::string Offered(const Event& e)
{
    return std::to_string(e.text.size()) + " bytes of "
        + (e.offered < 0 ? std::string("data of no type") : kOfferedTypes[e.offered]) + " " + Quoted(e.text);
}

// Where a paste made by the event's means lands.
std::string PasteTarget(const Event& e)
{
    if (e.via == Via::CtrlV || e.via == Via::ShiftInsert)
        return "into the focused box with " + std::string(kViaNames[Ord(e.via)]);
    return "into box " + std::to_string(e.index) + " with " + kViaNames[Ord(e.via)];
}

// Remainder kept in [0, count) for negative values too: Wrapped(-1, 3) is 2.
int Wrapped(int value, int count)
{
    return (value % count + count) % count;
}

// Text of an exact number of bytes, all ASCII, that reads like a user's;
// in lines of the given length, or in one line.
std::string Ascii(std::size_t bytes, std::size_t start, std::size_t line = 0)
{
    static const std::string kWords = "the websafe colour FF6600 on 336699 and CCCCCC; ";
    std::string text;
    text.reserve(bytes);
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text.push_back(line && text.size() % line == line - 1 ? '\n' : kWords[(start + i) % kWords.size()]);
    return text;
}

} // namespace

// The state advances by a fixed step on every call, so a given seed always yields the same
// sequence, which lets a recorded event be replayed.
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
    // A full triple becomes the last one and a new triple begins, so the values of one Random stay
    // together.
    if (m_thisTriple.size() == 3) {
        m_lastTriple = m_thisTriple;
        m_thisTriple.clear();
    }
    // Whether to repeat is decided once, at the start of a triple and only if a whole previous
    // triple exists, so a triple is either copied whole or drawn fresh.
    if (m_thisTriple.empty())
        m_repeating = m_lastTriple.size() == 3 && m_rng.chance(12);
    double value;
    if (m_repeating) {
        // Copies the value at the same position of the previous triple.
        value = m_lastTriple[m_thisTriple.size()];
    } else if (m_rng.chance(12)) {
        // k picks a sixth: 0 always gives exactly 0.0 and 6 always gives the largest double below
        // 1.0. From 1 to 5 the value is the edge itself or the double just below it, so k = 3
        // gives 0.5 or just under 0.5. Every value stays in [0, 1).
        const int k = m_rng.below(7);
        const double edge = k == 6 ? 1.0 : k / 6.0;
        value = k == 0 || m_rng.chance(50) ? (k == 6 ? std::nextafter(1.0, 0.0) : edge)
                                           : std::nextafter(edge, 0.0);
    } else {
        // Otherwise an ordinary value from the unit interval.
        value = m_rng.unit();
    }
    m_thisTriple.push_back(value);
    return value;
}

std::string Describe(const Event& e)
{
    // Built for every action but used only in the click, slider and paste-route phrases.
    const std::string twice
        = std::string(kButtonNames[Ord(e.button)]) + (e.clicks == 2 ? "double-click " : "click ");
    switch (e.action) {
    case Action::Click:
        switch (e.target) {
        case Target::Box:
            return twice + "box " + std::to_string(e.index) + " at " + Fraction(e.u, e.v);
        case Target::Value:
            return twice + "value label " + std::to_string(e.index) + " at " + Fraction(e.u, e.v);
        case Target::Button:
            return twice + "the " + kCommandNames[e.index] + " button";
        case Target::Point:
            return twice + "the client area at (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ")";
        }
        break;
    case Action::SliderClick:
        return twice + "the " + kPartNames[Ord(e.part)] + " of the " + kChannelNames[e.index] + " slider at "
            + Fraction(e.u, e.v);
    case Action::ThumbDrag:
        return std::string("drag the ") + kChannelNames[e.index] + " thumb to level "
            + std::to_string(e.level) + " in " + std::to_string(e.steps) + " moves, straying "
            + std::to_string(e.dy) + " px";
    case Action::Key:
        if (e.key > Key::Space)
            return std::string("press ") + kKeyNames[Ord(e.key)] + (e.key == Key::AltLetter ? e.text : "");
        return std::string("press ") + kKeyNames[Ord(e.key)] + " on the focused "
            + (e.key == Key::Space ? "button" : "slider");
    case Action::Tab:
        return "Tab";
    case Action::Backtab:
        return "Shift+Tab";
    case Action::Type:
        return "type " + Quoted(e.text) + " into the focused box";
    case Action::Paste:
        // Ctrl+V with text goes into the focused box; an empty text pastes what the clipboard
        // already holds, and other routes name their target through PasteTarget.
        if (e.via != Via::CtrlV || e.text.empty())
            return (e.text.empty() ? std::string("paste what the clipboard holds")
                                   : "paste " + std::to_string(e.text.size()) + " bytes " + Quoted(e.text))
                + " " + PasteTarget(e);
        return "paste " + std::to_string(e.text.size()) + " bytes " + Quoted(e.text)
            + " into the focused box";
    case Action::Open:
        return std::string("choose ") + kWindowNames[e.index] + " from the menu bar";
    case Action::CancelMenu:
        return "open the Adverts menu and leave it with Escape";
    case Action::Close:
        return std::string("close the window of ") + kWindowNames[e.index];
    case Action::Resize:
        return "shrink the main window to " + std::to_string(e.x) + "x" + std::to_string(e.y)
            + ", maximise it, and restore it";
    case Action::Own:
        switch (e.owner) {
        case Owner::Program:
            return std::string("this program puts ") + Offered(e) + " on "
                + kSelectionNames[Ord(e.selection)];
        case Owner::Nobody:
            return std::string("nobody holds ") + kSelectionNames[Ord(e.selection)];
        case Owner::OtherProgram:
            return std::string("another program takes ") + kSelectionNames[Ord(e.selection)] + " with "
                + Offered(e);
        case Owner::Silent:
            return std::string("a client that never answers takes ") + kSelectionNames[Ord(e.selection)]
                + "; paste " + PasteTarget(e) + "; the client lets go";
        }
        break;
    case Action::TextDrag: {
        std::string to = e.target == Target::Box
            ? "box " + std::to_string(e.toIndex) + " at " + Fraction(e.toU, e.toV)
            : "the client area at (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ")";
        return "click box " + std::to_string(e.index) + " at " + Fraction(e.u, e.v)
            + ", select all its text and drag it to " + to + " in " + std::to_string(e.steps) + " moves";
    }
    case Action::MenuKeys: {
        std::string text = "press Alt alone";
        for (const Key key : e.keys)
            text += std::string(", ") + kKeyNames[Ord(key)];
        return text;
    }
    }
    return "?";
}

std::string Describe(const MenuState& state)
{
    switch (state.mode) {
    case MenuState::Off:
        return "the menu bar out of keyboard mode";
    case MenuState::Bar:
        if (state.entry < 0 || state.entry >= kMenuBarEntries)
            return "the menu bar in keyboard mode with no entry current";
        return std::string("the menu bar in keyboard mode on ") + kEntryNames[state.entry];
    case MenuState::Open:
        return "the Adverts menu open on its entry " + std::to_string(state.item + 1);
    }
    return "?";
}

MenuState MenuAfterAlt(int lingering)
{
    // A lingering entry of 1 after choosing About starts the bar on About, and -1 starts on Exit;
    // the menu is closed and reopen is clear.
    return {MenuState::Bar, lingering >= 0 ? lingering : kExitEntry, 0, false};
}

MenuStep MenuAfterKey(const MenuState& state, Key key)
{
    // Keys not handled below keep the state and report no exit and window -1.
    MenuStep step {state};
    MenuState& next = step.state;
    auto openAdverts = [&] { next = {MenuState::Open, kAdvertsEntry, 0, true}; };
    auto along = [&](int delta) {
        next.mode = MenuState::Bar;
        // Moves from the incoming entry; from the open menu (entry 2), Left gives About and Right
        // wraps to Exit.
        next.entry = Wrapped(state.entry + delta, kMenuBarEntries);
        if (next.reopen && next.entry == kAdvertsEntry)
            openAdverts();
    };
    switch (state.mode) {
    case MenuState::Off:
        break;
    case MenuState::Bar:
        switch (key) {
        case Key::Left:
        case Key::Right:
            along(key == Key::Left ? -1 : 1);
            break;
        case Key::Up:
        case Key::Down:
        case Key::Space:
        case Key::Return:
            if (state.entry == kAdvertsEntry) {
                openAdverts();
            } else if (key == Key::Space || key == Key::Return) {
                next = {};
                if (state.entry == kExitEntry)
                    step.exit = true;
                else
                    step.window = 0; // About
            }
            break;
        case Key::Escape:
            next = {};
            break;
        default:
            break;
        }
        break;
    case MenuState::Open:
        switch (key) {
        case Key::Up:
        case Key::Down:
            next.item = Wrapped(state.item + (key == Key::Up ? -1 : 1), kAdvertsItems);
            break;
        case Key::Return:
            next = {};
            step.window = 1 + state.item;
            break;
        case Key::Space:
            openAdverts();
            break;
        case Key::Escape:
            next = {MenuState::Bar, kAdvertsEntry, 0, false};
            break;
        case Key::Left:
        case Key::Right:
            // Set before moving so that along sees it; the flag opens Adverts the next time the
            // bar reaches it.
            next.reopen = true;
            along(key == Key::Left ? -1 : 1);
            break;
        default:
            break;
        }
        break;
    }
    return step;
}

Hit HitAt(int x, int y)
{
    Hit hit;
    int boxes = 0;
    // Counts the boxes under the point, since two boxes under one point mean a shared edge.
    for (int i = 0; i < kBoxCount; ++i) {
        if (layout::Box(i).contains(x, y)) {
            hit = {Hit::Box, i};
            ++boxes;
        }
    }
    if (boxes > 1)
        return {Hit::Edge, -1}; // where neighbours overlap, the layout names no winner
    if (boxes == 1)
        return hit;
    for (int i = 0; i < kBoxCount; ++i)
        if (layout::Value(i).contains(x, y))
            return {Hit::Value, i};
    for (int c = 0; c < 3; ++c)
        if (layout::Slider(c).contains(x, y))
            return {Hit::Slider, c};
    for (int b = 0; b < 5; ++b)
        if (layout::Button(b).contains(x, y))
            return {Hit::Button, b};
    return hit;
}

int PositionAfterKey(Key key, int position)
{
    switch (key) {
    case Key::Left:
    case Key::Up:
    case Key::PageUp:
        return position - 1;
    case Key::Right:
    case Key::Down:
    case Key::PageDown:
        return position + 1;
    case Key::Home:
        return 0;
    case Key::End:
        // End goes to the top level, 5; the other moves are not clamped.
        return 5;
    case Key::Space:
    case Key::Return:
    case Key::Escape:
    case Key::AltLetter:
        break;
    }
    return position;
}

bool Applicable(const Event& e, const Model& model)
{
    switch (e.action) {
    case Action::Click:
        if (e.target == Target::Point) {
            const Hit hit = HitAt(e.x, e.y);
            // Clicks on an overlap of boxes or on a slider never apply, matching the points
            // Generator::click rejects.
            return hit.kind != Hit::Edge && hit.kind != Hit::Slider;
        }
        return true;
    case Action::SliderClick: {
        const int position = model.picker().sliders.at[e.index];
        if (e.part == Part::TroughLeft)
            return position > 0 && e.clicks == 1;
        if (e.part == Part::TroughRight)
            return position < 5 && e.clicks == 1;
        return true;
    }
    case Action::Key:
        if (e.key > Key::Space)
            return true;
        return e.key == Key::Space ? FocusIsButton(model.focus()) : FocusIsSlider(model.focus());
    case Action::Type:
    case Action::Paste:
        return FocusIsBox(model.focus());
    case Action::Close:
        return model.isOpen(e.index);
    case Action::Own:
        // Only a silent owner's keyed paste needs a focused box; the menu and middle click name
        // their box.
        return e.owner != Owner::Silent || e.via == Via::MiddleClick || e.via == Via::ContextMenu
            || FocusIsBox(model.focus());
    case Action::TextDrag:
    case Action::MenuKeys:
    case Action::ThumbDrag:
    case Action::Tab:
    case Action::Backtab:
    case Action::Open:
    case Action::CancelMenu:
    case Action::Resize:
        return true;
    }
    return false;
}

int RandomCommands(const Event& e, const Model& model)
{
    Command command;
    // HitsCommand covers left-button clicks on the Random button, once per click; Space on a
    // focused Random counts once.
    if (e.action == Action::Click && HitsCommand(e, &command))
        return command == Command::Random ? e.clicks : 0;
    if (e.action == Action::Key && e.key == Key::Space)
        return CommandAtFocus(model.focus()) == Command::Random ? 1 : 0;
    return 0;
}

void Apply(const Event& e, Model& model, const std::vector<double>& draws)
{
    std::size_t used = 0;
    auto run = [&](Command command) {
        if (command == Command::Random) {
            model.command(command, std::span<const double>(draws).subspan(used, kDrawsPerRandom));
            used += kDrawsPerRandom;
        } else {
            model.command(command);
        }
    };

    switch (e.action) {
    case Action::Click: {
        // An explicit target is taken as it stands, and only a point goes through HitAt.
        Hit hit;
        if (e.target == Target::Box)
            hit = {Hit::Box, e.index};
        else if (e.target == Target::Value)
            hit = {Hit::Value, e.index};
        else if (e.target == Target::Button)
            hit = {Hit::Button, e.index};
        else
            hit = HitAt(e.x, e.y);
        if (e.button != Button::Left) {
            // Only the left button clicks; the others merely give the focus
            // to a control that takes it on a click.
            if (hit.kind == Hit::Box)
                model.setFocus(FocusOfBox(hit.index));
            else if (hit.kind == Hit::Button)
                model.setFocus(FocusOfCommand(static_cast<Command>(hit.index)));
            break;
        }
        for (int click = 0; click < e.clicks; ++click) {
            switch (hit.kind) {
            case Hit::Box:
                model.select(hit.index);
                model.setFocus(FocusOfBox(hit.index));
                break;
            case Hit::Value:
                model.select(hit.index); // a label never takes the focus
                break;
            case Hit::Button:
                run(static_cast<Command>(hit.index));
                model.setFocus(FocusOfCommand(static_cast<Command>(hit.index)));
                break;
            default:
                break;
            }
        }
        break;
    }
    case Action::SliderClick:
        // A right click moves nothing but still focuses the slider.
        for (int click = 0; click < e.clicks && e.button == Button::Left; ++click)
            model.moveSlider(e.index, model.picker().sliders.at[e.index] + PartDelta(e.part));
        model.setFocus(FocusOfSlider(e.index));
        break;
    case Action::ThumbDrag:
        model.moveSlider(e.index, e.level);
        model.setFocus(FocusOfSlider(e.index));
        break;
    case Action::Key:
        if (e.key > Key::Space) {
            break;
        } else if (e.key == Key::Space) {
            run(CommandAtFocus(model.focus()));
        } else {
            // The channel is the focus's offset from the first slider's focus; Applicable ensures
            // the focus is on a slider.
            const int channel = model.focus() - FocusOfSlider(0);
            model.moveSlider(channel, PositionAfterKey(e.key, model.picker().sliders.at[channel]));
        }
        break;
    case Action::Tab:
        model.tab(true);
        break;
    case Action::Backtab:
        model.tab(false);
        break;
    case Action::Open:
        model.open(e.index);
        // About is chosen on the bar itself; an advert from the Adverts
        // menu, whose closing leaves no entry current.
        model.setLingeringMenuEntry(e.index == 0 ? kAboutEntry : -1);
        break;
    case Action::Close:
        model.close(e.index);
        break;
    case Action::Own:
        // A middle click or the edit menu gives the box the focus, like any click on it.
        if (e.owner == Owner::Silent && (e.via == Via::MiddleClick || e.via == Via::ContextMenu))
            model.setFocus(FocusOfBox(e.index));
        break;
    case Action::TextDrag:
        // The boxes start no drag: a press, moves and a release in a box
        // are the click that selected it. Released in another box, the
        // press still belongs to the first one.
        model.select(e.index);
        model.setFocus(FocusOfBox(e.index));
        break;
    case Action::MenuKeys: {
        // The lingering entry is used once, then cleared.
        MenuState state = MenuAfterAlt(model.lingeringMenuEntry());
        model.setLingeringMenuEntry(-1);
        for (const Key key : e.keys) {
            const MenuStep step = MenuAfterKey(state, key);
            state = step.state;
            if (step.exit)
                model.quit();
            else if (step.window >= 0)
                model.open(step.window);
            // Keys after keyboard mode ends are dropped.
            if (state.mode == MenuState::Off)
                break;
        }
        break;
    }
    case Action::CancelMenu:
        model.setLingeringMenuEntry(-1);
        break;
    case Action::Type:
    case Action::Paste:
    case Action::Resize:
        break; // the picker sees none of these
    }
}

Event Generator::click(const Model&)
{
    Event e;
    e.action = Action::Click;
    // Mostly single clicks; the button roll gives Left for 0 to 91, Right for 92 to 96 and Middle
    // for 97 to 99.
    e.clicks = m_rng.chance(6) ? 2 : 1;
    const int button = m_rng.below(100);
    e.button = button < 92 ? Button::Left : button < 97 ? Button::Right : Button::Middle;
    e.u = m_rng.unit();
    e.v = m_rng.unit();
    // Out of 100 rolls: 50 hit a box, 28 a value label, 14 a button and 8 a random client point.
    const int roll = m_rng.below(100);
    if (roll < 50) {
        e.target = Target::Box;
        e.index = m_rng.below(kBoxCount);
    } else if (roll < 78) {
        e.target = Target::Value;
        e.index = m_rng.below(kBoxCount);
    } else if (roll < 92) {
        e.target = Target::Button;
        // Random is picked outright some of the time and can also come from the uniform choice of
        // the five buttons.
        e.index = m_rng.chance(30) ? Ord(Command::Random) : m_rng.below(5);
    } else {
        e.target = Target::Point;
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
    e.index = m_rng.below(3);
    e.u = m_rng.unit();
    e.v = m_rng.unit();
    // The middle button would jump the thumb to the pointer, which only the
    // style's geometry can predict; the right button must do nothing.
    e.button = m_rng.chance(5) ? Button::Right : Button::Left;
    do {
        e.part = static_cast<Part>(m_rng.below(4));
        // Only the arrows may get a double click. Parts are re-rolled until Applicable accepts the
        // current level, and the arrows always pass, so the loop ends.
        e.clicks = e.part <= Part::RightArrow && m_rng.chance(8) ? 2 : 1;
    } while (!Applicable(e, model));
    return e;
}

std::string Generator::typed()
{
    static const std::string kAlphabet
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !#$%&()*+,-./:;<=>?@[]^_{|}~";
    std::string text;
    // One to twelve characters. Rolls 0 to 3 give a newline, 4 to 7 a backspace, and the rest a
    // printable ASCII character.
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
    // 70 of 100 rolls give 1 to 16 pieces, 27 give 16 to 415, and 3 give 400 to 2399.
    const int roll = m_rng.below(100);
    const int pieces = roll < 70 ? 1 + m_rng.below(16)
        : roll < 97              ? 16 + m_rng.below(400)
                                 : 400 + m_rng.below(2000);
    std::string text;
    for (int i = 0; i < pieces; ++i) {
        const int k = m_rng.below(static_cast<int>(std::size(kPieces)));
        // A null entry stands for the NUL byte, which a C string literal cannot carry.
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
    const int roll = m_rng.below(1000);
    const std::size_t start = static_cast<std::size_t>(m_rng.below(64));
    // Out of 1000 rolls: 700 give an ordinary paste, 200 a size around a limit, 40 a four-byte
    // character across a limit, 45 a single line of 64 KiB or a little more, and 15 a megabyte in
    // lines.
    if (roll < 700)
        return pasted();
    if (roll < 900) {
        const std::size_t limit = kLimits[m_rng.below(static_cast<int>(std::size(kLimits)))];
        // One byte under, at, or one over the limit: 8191, 8192 or 8193 bytes for the 8 KiB limit.
        return Ascii(limit - 1 + static_cast<std::size_t>(m_rng.below(3)), start);
    }
    if (roll < 940) {
        const std::size_t limit = kLimits[m_rng.below(static_cast<int>(std::size(kLimits)))];
        // limit - 1 ASCII bytes put the four-byte character across the limit: for 8192 it fills
        // bytes 8192 to 8195 of 8198.
        return Ascii(limit - 1, start) + "\xF0\x9F\x8E\xA8" + Ascii(3, start);
    }
    // 65,536 to 69,631 bytes in one line.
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
    // With middleClick, rolls 0 to 39 give the middle click, and Ctrl+V, Shift+Insert and the edit
    // menu share the rest, 20 rolls each. Without it the split is 60, 20 and 20.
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
    const int roll = m_rng.below(100);
    if (roll < 30) {
        e.action = Action::Own;
        e.selection = m_rng.chance(50) ? Selection::Clipboard : Selection::Primary;
        const int owner = m_rng.below(100);
        // Of 100 rolls, 40 make this program the owner, 25 nobody and 35 another program; a Nobody
        // event carries no data.
        e.owner = owner < 40 ? Owner::Program : owner < 65 ? Owner::Nobody : Owner::OtherProgram;
        if (e.owner != Owner::Nobody) {
            // Mostly plain text (index 0); otherwise one of the other types. A Program owner can
            // also offer data with no type at all (-1).
            e.offered = m_rng.chance(65) ? 0 : 1 + m_rng.below(kOfferedTypeCount - 1);
            if (e.owner == Owner::Program && m_rng.chance(8))
                e.offered = -1;
            e.text = pastedOfAnySize();
        }
    } else if (roll < 55) {
        // Paste needs a focused box, so without one the event becomes a Tab; an empty text pastes
        // what the clipboard already holds.
        e.action = FocusIsBox(model.focus()) ? Action::Paste : Action::Tab;
        e.via = pasteVia(false);
        if (m_rng.chance(50))
            e.text = pastedOfAnySize(); // else whatever the clipboard holds
    } else if (roll < 75) {
        e.action = Action::Click;
        e.target = Target::Box;
        e.index = box;
        // A middle click on a box, which Apply treats as only giving the box the focus.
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
            // The drag ends in the same box more often than chance alone would give, or at any
            // point of the client area.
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
        MenuState state = MenuAfterAlt(model.lingeringMenuEntry());
        // Zero to seven keys; zero leaves a lone Alt.
        const int keys = m_rng.below(8);
        for (int k = 0; k < keys && state.mode != MenuState::Off; ++k) {
            e.keys.push_back(kWeighted[m_rng.below(static_cast<int>(std::size(kWeighted)))]);
            const MenuStep step = MenuAfterKey(state, e.keys.back());
            // Each key is stepped through the same state machine as Apply, and an exit or an
            // opened window counts as Off, so the sequence ends where keyboard mode would.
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
            // The primary selection is pasted by middle click and the clipboard by a key route or
            // the edit menu.
            e.via = e.selection == Selection::Primary ? Via::MiddleClick : pasteVia(false);
            // A key route needs a focused box; without one the edit menu, which names its own box,
            // is used instead.
            if (!Applicable(e, model))
                e.via = Via::ContextMenu;
            e.drawSeed = m_rng.next();
            return e;
        }
        // Otherwise some events go to the display-only kinds, and the rest fall through to the
        // common mix below.
        if (m_rng.chance(20)) {
            Event e = displayOnly(model);
            e.drawSeed = m_rng.next();
            return e;
        }
    }
    Event e;
    // Out of 1000 rolls: clicks 330 + 15, slider clicks 150, thumb drags 60, keys or typing 100,
    // Tab/Backtab 120, typing 90, pasting 40, Open 35, Close 35, CancelMenu 15, Resize 10.
    const int roll = m_rng.below(1000);
    if (roll < 330) {
        e = click(model);
    } else if (roll < 480) {
        e = sliderClick(model);
    } else if (roll < 540) {
        e.action = Action::ThumbDrag;
        e.index = m_rng.below(3);
        const int kind = m_rng.below(10);
        // One time in ten the drag overshoots to -1 or 6, one in ten it ends on the current level,
        // and otherwise it ends on any level from 0 to 5.
        e.level = kind == 0 ? (m_rng.chance(50) ? -1 : 6)
            : kind == 1     ? model.picker().sliders.at[e.index]
                            : m_rng.below(6);
        // The pointer strays from -20 to 20 pixels across the bar.
        e.dy = m_rng.below(41) - 20;
        e.steps = 1 + m_rng.below(6);
    } else if (roll < 640) {
        if (m_rng.chance(12)) {
            e.action = Action::Key;
            // Return, Escape or AltLetter, which follow Return in Key; the letter matters only to
            // AltLetter.
            e.key = static_cast<Key>(Ord(Key::Return) + m_rng.below(3));
            e.text = std::string(1, "RBWGEAX"[m_rng.below(7)]);
        } else if (FocusIsSlider(model.focus())) {
            e.action = Action::Key;
            // below(8) covers Left to PageDown, exactly the slider keys.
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
        // Typing needs a focused box, otherwise the event becomes a Tab.
        e.action = FocusIsBox(model.focus()) ? Action::Type : Action::Tab;
        e.text = typed();
    } else if (roll < 890) {
        // Pasting needs a focused box, otherwise the event becomes a Backtab.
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
        // Close must name an open window, so with none open the event becomes an Open.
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
        // Each side shrinks to 1 to 120 pixels.
        e.x = 1 + m_rng.below(120);
        e.y = 1 + m_rng.below(120);
    } else {
        e = click(model);
    }
    // Drawn after the event's own rolls, so each event carries its own seed for the values it
    // draws while playing.
    e.drawSeed = m_rng.next();
    return e;
}

} // namespace reliability
