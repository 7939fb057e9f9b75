#pragma once

// The vocabulary the windows' design is written in: controls with their
// designer names, places in twips, captions, fonts and colours. Plain data,
// readable by any front end; nothing here knows a window toolkit.

#include "colourcode.h"
#include "command.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace design {

using picker::ColourValue;

// Places and sizes are in twips. At 96 dpi fifteen of them make one logical
// pixel (a CSS pixel in the browser).
inline constexpr int kTwipsPerPixel = 15;

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
};

// The same place in logical pixels.
constexpr Rect Pixels(Rect twips)
{
    return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
        twips.height / kTwipsPerPixel};
}

enum class Kind {
    TextBox, // borderless, editable; its back colour is a box's colour
    Label, // static text in a fixed box, wrapped at word boundaries
    ScrollBar, // horizontal, one position a level
    Button,
    Frame, // a captioned group box; what it holds is placed in it
    Line, // one pixel wide, from the place's top left to its bottom right
    Picture, // a picture at its natural size inside a one-pixel border
};

enum class Align { Left, Centre };

// All text is in one typeface, regular weight, at these sizes in points.
inline constexpr double kSmall = 8.25;
inline constexpr double kMedium = 9.75;
inline constexpr double kLarge = 12.0;
inline constexpr double kTitle = 13.5;
inline constexpr int kRegular = 400;

// A size in points as logical pixels at 96 dpi, rounded to the nearest (the
// sizes are positive).
constexpr int FontPixels(double points)
{
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

// A control's own font. No points: it takes its window's font (a frame's
// font serves its caption only, never what the frame holds).
struct Font {
    double points = 0;
    int weight = kRegular;
    constexpr bool ownSize() const { return points > 0; }
};

// Text colour for a control that names none: black.
inline constexpr ColourValue kDefaultText = 0;
inline constexpr ColourValue kWhite = picker::kWhite;

struct Control {
    Kind kind = Kind::Label;
    std::string_view name {}; // the designer's name
    int index = -1; // in its control array; -1 outside one
    std::string_view container {}; // the frame holding it; empty for the window itself
    Rect place {}; // in its container; a line's from-point and its extent to the to-point
    std::string_view caption {}; // a label's or button's caption, a frame's title, a text box's text
    // For a caption put together from other texts (a book's byline, say):
    // gives the caption, which is then empty above.
    std::string (*composeCaption)() = nullptr;
    Font font {};
    ColourValue back = kWhite;
    ColourValue text = kDefaultText;
    bool opaque = false; // a label paints its back colour behind its text
    Align align = Align::Left;
    bool severalLines = false; // a text box of several lines
    bool border = false; // the pictures' flat border
    int tab = -1; // its place in the tab order; -1 for none (lines, pictures)
    std::string_view picture {}; // a picture's file name
    // The designer's name for the handler of its click (or a slider's
    // change), kept for tracing a control back to the design; empty for a
    // control whose events run nothing. What runs is bound by the control's
    // kind, and for a button by its command.
    std::string_view handler {};
    std::optional<picker::Command> command {}; // a button's
    // For assistive tools; a composed name as for the caption.
    std::string_view accessibleName {};
    std::string (*composeAccessibleName)() = nullptr;
    std::string_view accessibleDescription {};

    // The caption as shown, and the name that assistive tools are told.
    std::string shownCaption() const { return composeCaption ? composeCaption() : std::string(caption); }
    std::string shownAccessibleName() const
    {
        return composeAccessibleName ? composeAccessibleName() : std::string(accessibleName);
    }
};

struct Window {
    std::string_view name {}; // the designer's name
    std::string_view caption {};
    int width = 0, height = 0; // client area, in twips
    double fontPoints = kSmall; // for controls without a font of their own
    ColourValue back = kWhite;
    std::span<const Control> controls {}; // in the order they are drawn, lowest first
};

// A window's client area, at the top left.
constexpr Rect ClientArea(const Window& window)
{
    return {0, 0, window.width, window.height};
}

// Counting and finding by name, for the tables and their compile-time checks.
constexpr int CountOf(std::span<const Control> controls, std::string_view name)
{
    int count = 0;
    for (const Control& control : controls)
        count += control.name == name;
    return count;
}

constexpr int CountOf(std::span<const Control> controls, Kind kind)
{
    int count = 0;
    for (const Control& control : controls)
        count += control.kind == kind;
    return count;
}

// The control named so (with its index in a control array), or nullptr.
constexpr const Control* Find(std::span<const Control> controls, std::string_view name, int index = -1)
{
    for (const Control& control : controls) {
        if (control.name == name && control.index == index)
            return &control;
    }
    return nullptr;
}

} // namespace design
