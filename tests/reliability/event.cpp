/*
 * Turns an Event into the one-line text that a failing run prints, and finds what a click lands on
 * by the layout's rectangles. Describe builds each phrase from the name tables below, indexed by
 * Ord of the event's enums or by its index, so each table must keep its enum's order. Quoted and
 * Fraction format the event's text and positions within it. HitAt checks the boxes first and
 * reports Edge where two of them overlap, then value labels, sliders and buttons in that order.
 * HitOf uses an explicit target directly and calls HitAt only for a point in the client area.
 */
#include "event.h"

#include "mainwindowlayout.h"

#include <cstdio>

namespace reliability {

namespace {

// Indexed by the Command value of a button target; the static_assert keeps the table's length tied
// to kCommandCount.
const char* const kCommandNames[] = {"White", "Black", "Grey", "Random", "Reset"};
static_assert(std::size(kCommandNames) == kCommandCount);
const char* const kPartNames[]
    = {"left arrow", "right arrow", "trough left of the thumb", "trough right of the thumb"};
const char* const kKeyNames[] = {
    "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown", "Space", "Return", "Escape", "Alt+"};
// Indexed by Ord(Button), giving the prefix for the right and middle buttons in front of "click".
const char* const kButtonNames[] = {"", "right-", "middle-"};
const char* const kSelectionNames[] = {"the clipboard", "the primary selection"};
// Indexed by Ord(e.via) in PasteTarget.
const char* const kViaNames[]
    = {"Ctrl+V", "Shift+Insert", "the Paste entry of its edit menu", "a middle click"};

// About, then the adverts by their place in their menu.
std::string WindowName(int w)
{
    // Window 0 is About and 1 to 3 are the adverts in menu order: WindowName(2) is "Adverts entry
    // 2".
    return w == 0 ? "About" : "Adverts entry " + std::to_string(w);
}

// Shows at most limit bytes: newline, backspace and tab as escapes and other control bytes in hex.
// Longer text gets "..." after the closing quote, so 50 bytes print as the first 40. Bytes from
// 0x7F up are copied raw, so the cut can split a UTF-8 character.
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
            // Four characters and the terminator fit in eight bytes: NUL prints as \x00 and
            // carriage return as \x0D.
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
    // Two decimals are enough to tell where in the target the pointer went.
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", u, v);
    return text;
}
std::string Offered(const Event& e)
{
    // A negative offered index means data with no type; any other value indexes kOfferedTypes.
    return std::to_string(e.text.size()) + " bytes of "
        + (e.offered < 0 ? std::string("data of no type") : kOfferedTypes[e.offered]) + " " + Quoted(e.text);
}

// Where a paste made by the event's means lands.
std::string PasteTarget(const Event& e)
{
    // The key routes paste into whichever box has the focus; the edit menu and a middle click name
    // the box by e.index.
    if (e.via == Via::CtrlV || e.via == Via::ShiftInsert)
        return "into the focused box with " + std::string(kViaNames[Ord(e.via)]);
    return "into box " + std::to_string(e.index) + " with " + kViaNames[Ord(e.via)];
}

} // namespace

std::string Describe(const Event& e)
{
    // Built for every action, but only the click, slider and paste-route phrases use it.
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
        return std::string("choose ") + WindowName(e.index) + " from the menu bar";
    case Action::CancelMenu:
        return "open the Adverts menu and leave it with Escape";
    case Action::Close:
        return std::string("close the window of ") + WindowName(e.index);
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
        // Target::Box means the drag ends in box toIndex; any other target means it ends at the
        // client point x, y.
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

Hit HitAt(int x, int y)
{
    Hit hit;
    // Counts the boxes under the point, since one box is a clean hit but two mean a shared edge.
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
    for (int c = 0; c < kChannelCount; ++c)
        if (layout::Slider(c).contains(x, y))
            return {Hit::Slider, c};
    for (int b = 0; b < kCommandCount; ++b)
        if (layout::Button(b).contains(x, y))
            return {Hit::Button, b};
    // Reached only with no box under the point, so hit still holds the default Nothing.
    return hit;
}

Hit HitOf(const Event& e)
{
    // Only clicks land anywhere; every other action hits Nothing.
    if (e.action != Action::Click)
        return {};
    switch (e.target) {
    case Target::Box:
        return {Hit::Box, e.index};
    case Target::Value:
        return {Hit::Value, e.index};
    case Target::Button:
        return {Hit::Button, e.index};
    case Target::Point:
        break;
    }
    return HitAt(e.x, e.y);
}

} // namespace reliability
