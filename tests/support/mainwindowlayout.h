#pragma once

// Where every control of the main window stands, in logical pixels: each
// place and size is written in twips and divided by 15. The window keeps a
// table of its own (ui/mainwindow.cpp); the tests hold it against this one.
// The window tests compare each control's geometry with it, and the random
// driver aims its clicks with these rectangles, not with the widgets' own
// geometry, so a control that drifts from its place is caught by the click
// missing it. Plain C++, so the reliability model can read it too.

#include <array>

namespace layout {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    constexpr Rect movedBy(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    constexpr bool operator==(const Rect&) const = default;
};

constexpr Rect Twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

inline constexpr int kClientWidth = 717;
inline constexpr int kClientHeight = 463;

inline constexpr Rect kFrame1 = Twips(6360, 360, 4215, 4215);
inline constexpr Rect kFrame2 = Twips(480, 2040, 5415, 2775);
inline constexpr Rect kFrame4 = Twips(6360, 4800, 4215, 1935);
inline constexpr Rect kImage1 = Twips(480, 480, 5400, 1140);
inline constexpr Rect kImage2 = Twips(480, 6240, 5400, 450);

// Box i, in the client area. Neighbours overlap by one pixel.
constexpr Rect Box(int i)
{
    constexpr int lefts[] = {6480, 7800, 9120};
    constexpr int tops[] = {600, 1920, 3240};
    return Twips(lefts[i % 3], tops[i / 3], 1335, i / 3 == 2 ? 1215 : 1335);
}

// Value label i, inside Frame4.
constexpr Rect ValueInFrame(int i)
{
    constexpr int lefts[] = {240, 1560, 3000};
    constexpr int tops[] = {360, 840, 1320};
    return Twips(lefts[i % 3], tops[i / 3], 975, 255);
}

constexpr Rect Value(int i)
{
    return ValueInFrame(i).movedBy(kFrame4.x, kFrame4.y);
}

// The sliders stand on the client area, red, green, blue from the top.
constexpr Rect Slider(int channel)
{
    constexpr int tops[] = {2640, 3360, 4080};
    return Twips(720, tops[channel], 4215, 255);
}

// Label1, Label3 and Label4, inside Frame2.
constexpr Rect LevelInFrame(int channel)
{
    constexpr int tops[] = {600, 1320, 2040};
    return Twips(4800, tops[channel], 375, 255);
}

// The five buttons in the order White, Black, Grey, Random, Reset.
constexpr Rect Button(int command)
{
    constexpr int lefts[] = {3840, 2760, 4920, 1680, 600};
    return Twips(lefts[command], 5280, 855, 495);
}

// A control's object name, index (-1 outside a control array), container
// ("client" or a frame) and place there.
struct Placed {
    const char* name;
    int index;
    const char* container;
    Rect rect;
};

inline constexpr std::array<Placed, 38> kControls = {{
    {"Text1", 0, "client", Box(0)},
    {"Text1", 1, "client", Box(1)},
    {"Text1", 2, "client", Box(2)},
    {"Text1", 3, "client", Box(3)},
    {"Text1", 4, "client", Box(4)},
    {"Text1", 5, "client", Box(5)},
    {"Text1", 6, "client", Box(6)},
    {"Text1", 7, "client", Box(7)},
    {"Text1", 8, "client", Box(8)},
    {"Lblvalues", 0, "Frame4", ValueInFrame(0)},
    {"Lblvalues", 1, "Frame4", ValueInFrame(1)},
    {"Lblvalues", 2, "Frame4", ValueInFrame(2)},
    {"Lblvalues", 3, "Frame4", ValueInFrame(3)},
    {"Lblvalues", 4, "Frame4", ValueInFrame(4)},
    {"Lblvalues", 5, "Frame4", ValueInFrame(5)},
    {"Lblvalues", 6, "Frame4", ValueInFrame(6)},
    {"Lblvalues", 7, "Frame4", ValueInFrame(7)},
    {"Lblvalues", 8, "Frame4", ValueInFrame(8)},
    {"HScroll1", -1, "client", Slider(0)},
    {"HScroll2", -1, "client", Slider(1)},
    {"HScroll3", -1, "client", Slider(2)},
    {"Label1", -1, "Frame2", LevelInFrame(0)},
    {"Label3", -1, "Frame2", LevelInFrame(1)},
    {"Label4", -1, "Frame2", LevelInFrame(2)},
    {"Command1", -1, "client", Button(0)},
    {"Command2", -1, "client", Button(1)},
    {"Command3", -1, "client", Button(2)},
    {"Command4", -1, "client", Button(3)},
    {"Command5", -1, "client", Button(4)},
    {"Frame1", -1, "client", kFrame1},
    {"Frame2", -1, "client", kFrame2},
    {"Frame4", -1, "client", kFrame4},
    {"Image1", -1, "client", kImage1},
    {"Image2", -1, "client", kImage2},
    // A line covers both of its end points.
    {"Line8", -1, "Frame4", Twips(120, 720, 3975, 15)},
    {"Line7", -1, "Frame4", Twips(120, 1200, 3975, 15)},
    {"Line6", -1, "Frame4", Twips(1440, 240, 15, 1455)},
    {"Line5", -1, "Frame4", Twips(2760, 240, 15, 1455)},
}};

} // namespace layout
