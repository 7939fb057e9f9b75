#pragma once

// Where every control of the main window stands, in logical pixels, read off
// the window's design (design/mainform.h) the way every front end reads it.
// The window tests compare each control's geometry with it, and the random
// driver aims its clicks with these rectangles, not with the widgets' own
// geometry, so a control that drifts from its place is caught by the click
// missing it. Plain C++, so the reliability model can read it too.

#include "mainform.h"

#include <array>
#include <cstddef>

namespace layout {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    constexpr Rect movedBy(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    constexpr bool operator==(const Rect&) const = default;
};

// A control's place in its container. A line covers both of its end points.
constexpr Rect PlaceOf(const design::Control& control)
{
    design::Rect r = control.place;
    if (control.kind == design::Kind::Line) {
        r.width += design::kTwipsPerPixel;
        r.height += design::kTwipsPerPixel;
    }
    const design::Rect px = design::Pixels(r);
    return {px.left, px.top, px.width, px.height};
}

constexpr Rect Of(std::string_view name, int index = -1)
{
    return PlaceOf(*design::Find(design::kForm1Controls, name, index));
}

inline constexpr int kClientWidth = design::Pixels(design::ClientArea(design::kForm1)).width;
inline constexpr int kClientHeight = design::Pixels(design::ClientArea(design::kForm1)).height;

inline constexpr Rect kFrame1 = Of("Frame1");
inline constexpr Rect kFrame2 = Of("Frame2");
inline constexpr Rect kFrame4 = Of("Frame4");
inline constexpr Rect kImage1 = Of("Image1");
inline constexpr Rect kImage2 = Of("Image2");

// Box i, in the client area. Neighbours overlap by one pixel.
constexpr Rect Box(int i)
{
    return Of("Text1", i);
}

// Value label i, inside Frame4.
constexpr Rect ValueInFrame(int i)
{
    return Of("Lblvalues", i);
}

constexpr Rect Value(int i)
{
    return ValueInFrame(i).movedBy(kFrame4.x, kFrame4.y);
}

// The sliders stand on the client area, red, green, blue from the top.
constexpr Rect Slider(int channel)
{
    return Of(design::kChannels[static_cast<std::size_t>(channel)].slider);
}

// Label1, Label3 and Label4, inside Frame2.
constexpr Rect LevelInFrame(int channel)
{
    return Of(design::kChannels[static_cast<std::size_t>(channel)].level);
}

// The five buttons in the order White, Black, Grey, Random, Reset: Command1
// to Command5, as the design lists them.
constexpr Rect Button(int command)
{
    for (const design::Control& control : design::kForm1Controls) {
        if (control.kind == design::Kind::Button && command-- == 0)
            return PlaceOf(control);
    }
    return {};
}

// A control's object name, index (-1 outside a control array), container
// ("client" or a frame) and place there.
struct Placed {
    const char* name;
    int index;
    const char* container;
    Rect rect;
};

// The design's names are string literals, so each view's text ends in a NUL.
constexpr const char* Text(std::string_view literal)
{
    return literal.data()[literal.size()] == '\0' ? literal.data() : nullptr;
}

inline constexpr std::array<Placed, std::size(design::kForm1Controls)> kControls = [] {
    std::array<Placed, std::size(design::kForm1Controls)> placed {};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const design::Control& control = design::kForm1Controls[i];
        placed[i] = {Text(control.name), control.index,
            control.container.empty() ? "client" : Text(control.container), PlaceOf(control)};
    }
    return placed;
}();

} // namespace layout
