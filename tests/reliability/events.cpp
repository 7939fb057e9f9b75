#include "events.h"

#include "layout.h"

#include <cmath>
#include <cstdio>

namespace reliability {

namespace {

const char* const kCommandNames[] = {"White", "Black", "Grey", "Random", "Reset"};
const char* const kChannelNames[] = {"red", "green", "blue"};
const char* const kWindowNames[] = {"About", "Adverts entry 1", "Adverts entry 2", "Adverts entry 3"};
const char* const kPartNames[]
    = {"left arrow", "right arrow", "trough left of the thumb", "trough right of the thumb"};
const char* const kKeyNames[] = {
    "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown", "Space", "Return", "Escape", "Alt+"};
const char* const kButtonNames[] = {"", "right-", "middle-"};

template<class E> int Ord(E value)
{
    return static_cast<int>(value);
}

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
    if (event.button != Button::Left)
        return false;
    Hit hit;
    if (event.target == Target::Button)
        hit = {Hit::Button, event.index};
    else if (event.target == Target::Point)
        hit = HitAt(event.x, event.y);
    if (hit.kind != Hit::Button)
        return false;
    *command = static_cast<Command>(hit.index);
    return true;
}

int PartDelta(Part part)
{
    return part == Part::LeftArrow || part == Part::TroughLeft ? -1 : 1;
}

} // namespace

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
    if (m_thisTriple.size() == 3) {
        m_lastTriple = m_thisTriple;
        m_thisTriple.clear();
    }
    if (m_thisTriple.empty())
        m_repeating = m_lastTriple.size() == 3 && m_rng.chance(12);
    double value;
    if (m_repeating) {
        value = m_lastTriple[m_thisTriple.size()];
    } else if (m_rng.chance(12)) {
        const int k = m_rng.below(7);
        const double edge = k == 6 ? 1.0 : k / 6.0;
        value = k == 0 || m_rng.chance(50) ? (k == 6 ? std::nextafter(1.0, 0.0) : edge)
                                           : std::nextafter(edge, 0.0);
    } else {
        value = m_rng.unit();
    }
    m_thisTriple.push_back(value);
    return value;
}

std::string Describe(const Event& e)
{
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
    }
    return "?";
}

Hit HitAt(int x, int y)
{
    Hit hit;
    int boxes = 0;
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
        break;
    case Action::Close:
        model.close(e.index);
        break;
    case Action::Type:
    case Action::Paste:
    case Action::CancelMenu:
    case Action::Resize:
        break; // the picker sees none of these
    }
}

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
        e.clicks = e.part <= Part::RightArrow && m_rng.chance(8) ? 2 : 1;
    } while (!Applicable(e, model));
    return e;
}

std::string Generator::typed()
{
    static const std::string kAlphabet
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !#$%&()*+,-./:;<=>?@[]^_{|}~";
    std::string text;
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
    const int pieces = roll < 70 ? 1 + m_rng.below(16)
        : roll < 97              ? 16 + m_rng.below(400)
                                 : 400 + m_rng.below(2000);
    std::string text;
    for (int i = 0; i < pieces; ++i) {
        const int k = m_rng.below(static_cast<int>(std::size(kPieces)));
        if (!kPieces[k])
            text.push_back('\0');
        else
            text += kPieces[k];
    }
    return text;
}

Event Generator::next(const Model& model)
{
    Event e;
    const int roll = m_rng.below(1000);
    if (roll < 330) {
        e = click(model);
    } else if (roll < 480) {
        e = sliderClick(model);
    } else if (roll < 540) {
        e.action = Action::ThumbDrag;
        e.index = m_rng.below(3);
        const int kind = m_rng.below(10);
        e.level = kind == 0 ? (m_rng.chance(50) ? -1 : 6)
            : kind == 1     ? model.picker().sliders.at[e.index]
                            : m_rng.below(6);
        e.dy = m_rng.below(41) - 20;
        e.steps = 1 + m_rng.below(6);
    } else if (roll < 640) {
        if (m_rng.chance(12)) {
            e.action = Action::Key;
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
