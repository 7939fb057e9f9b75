#pragma once

// The main window, Form1, and its menu bar: the colour boxes (Text1) with
// their hex codes (Lblvalues), one slider and one level label per channel,
// the grid buttons, frames, grid lines and pictures. Every control is listed
// as the window first shows it: the checkerboard, the first hex code
// highlighted, the sliders at 0.

#include "controls.h"
#include "form.h"
#include "infoforms.h"

#include <array>

namespace design {

// Boxes 0, 4, 6 and 8 open holding a reference to the desktop's
// window-frame colour, which paints black; the picker writes plain colours
// over it.
inline constexpr ColourValue kFrameRef = picker::kWindowFrameColour;
inline constexpr ColourValue kBlack = picker::kBlack;
using picker::Command;

// The first highlight is a darker grey than the one the picker uses later.
inline constexpr ColourValue kStartHighlight = 0xC0C0C0;

// Three lines, each ending in a line break.
inline constexpr std::string_view kSampleText = "abcdefghij\nklmnopqrs\ntuvwxyz\n";

// clang-format off

// In the order they are drawn: the frames under the boxes and sliders that
// lie over them. Tab places run 0 to 31; only boxes, buttons and sliders
// take the focus.
inline constexpr Control kForm1Controls[] = {
    {.kind = Kind::Picture, .name = "Image1", .place = {480, 480, 5400, 1140}, .border = true,
        .picture = kBannerPicture, .accessibleName = kBannerName},
    {.kind = Kind::Picture, .name = "Image2", .place = {480, 6240, 5400, 450}, .border = true,
        .picture = "credit.gif", .accessibleName = "Credits"},

    {.kind = Kind::Frame, .name = "Frame1", .place = {6360, 360, 4215, 4215}, .tab = 9},
    {.kind = Kind::Frame, .name = "Frame2", .place = {480, 2040, 5415, 2775}, .caption = "Colour controls",
        .font = {kTitle}, .tab = 16},
    {.kind = Kind::Frame, .name = "Frame4", .place = {6360, 4800, 4215, 1935}, .caption = "Colour values",
        .font = {kMedium}, .tab = 21},

    // Box i in row i / 3 and column i % 3; the bottom row is lower, so
    // neighbours overlap by 15 twips everywhere.
    {.kind = Kind::TextBox, .name = "Text1", .index = 0, .place = {6480, 600, 1335, 1335},
        .caption = kSampleText, .font = {kTitle}, .back = kFrameRef, .text = kWhite, .severalLines = true,
        .tab = 0, .handler = "Text1_Click", .accessibleName = "Colour box 1"},
    {.kind = Kind::TextBox, .name = "Text1", .index = 1, .place = {7800, 600, 1335, 1335},
        .caption = kSampleText, .font = {kTitle}, .back = kWhite, .severalLines = true, .tab = 1,
        .handler = "Text1_Click", .accessibleName = "Colour box 2"},
    {.kind = Kind::TextBox, .name = "Text1", .index = 2, .place = {9120, 600, 1335, 1335},
        .font = {kTitle}, .back = kBlack, .text = kWhite, .tab = 2,
        .handler = "Text1_Click", .accessibleName = "Colour box 3"},
    {.kind = Kind::TextBox, .name = "Text1", .index = 3, .place = {6480, 1920, 1335, 1335},
        .back = kWhite, .tab = 3, .handler = "Text1_Click", .accessibleName = "Colour box 4"},
    {.kind = Kind::TextBox, .name = "Text1", .index = 4, .place = {7800, 1920, 1335, 1335},
        .back = kFrameRef, .tab = 4, .handler = "Text1_Click", .accessibleName = "Colour box 5"},
    {.kind = Kind::TextBox, .name = "Text1", .index = 5, .place = {9120, 1920, 1335, 1335},
        .back = kWhite, .tab = 5, .handler = "Text1_Click", .accessibleName = "Colour box 6"},
    {.kind = Kind::TextBox, .name = "Text1", .index = 6, .place = {6480, 3240, 1335, 1215},
        .back = kFrameRef, .tab = 6, .handler = "Text1_Click", .accessibleName = "Colour box 7"},
    {.kind = Kind::TextBox, .name = "Text1", .index = 7, .place = {7800, 3240, 1335, 1215},
        .back = kWhite, .tab = 7, .handler = "Text1_Click", .accessibleName = "Colour box 8"},
    {.kind = Kind::TextBox, .name = "Text1", .index = 8, .place = {9120, 3240, 1335, 1215},
        .back = kFrameRef, .tab = 8, .handler = "Text1_Click", .accessibleName = "Colour box 9"},

    // Value label i belongs to box i and is laid out the same way; the third
    // column is not evenly spaced. Each is described by the box it names.
    {.kind = Kind::Label, .name = "Lblvalues", .index = 0, .container = "Frame4",
        .place = {240, 360, 975, 255}, .caption = "000000", .back = kStartHighlight, .opaque = true,
        .align = Align::Centre, .tab = 22, .handler = "Lblvalues_Click",
        .accessibleDescription = "Hex code of colour box 1"},
    {.kind = Kind::Label, .name = "Lblvalues", .index = 1, .container = "Frame4",
        .place = {1560, 360, 975, 255}, .caption = "FFFFFF", .align = Align::Centre, .tab = 24,
        .handler = "Lblvalues_Click", .accessibleDescription = "Hex code of colour box 2"},
    {.kind = Kind::Label, .name = "Lblvalues", .index = 2, .container = "Frame4",
        .place = {3000, 360, 975, 255}, .caption = "000000", .align = Align::Centre, .tab = 23,
        .handler = "Lblvalues_Click", .accessibleDescription = "Hex code of colour box 3"},
    {.kind = Kind::Label, .name = "Lblvalues", .index = 3, .container = "Frame4",
        .place = {240, 840, 975, 255}, .caption = "FFFFFF", .align = Align::Centre, .tab = 25,
        .handler = "Lblvalues_Click", .accessibleDescription = "Hex code of colour box 4"},
    {.kind = Kind::Label, .name = "Lblvalues", .index = 4, .container = "Frame4",
        .place = {1560, 840, 975, 255}, .caption = "000000", .align = Align::Centre, .tab = 26,
        .handler = "Lblvalues_Click", .accessibleDescription = "Hex code of colour box 5"},
    {.kind = Kind::Label, .name = "Lblvalues", .index = 5, .container = "Frame4",
        .place = {3000, 840, 975, 255}, .caption = "FFFFFF", .align = Align::Centre, .tab = 27,
        .handler = "Lblvalues_Click", .accessibleDescription = "Hex code of colour box 6"},
    {.kind = Kind::Label, .name = "Lblvalues", .index = 6, .container = "Frame4",
        .place = {240, 1320, 975, 255}, .caption = "000000", .align = Align::Centre, .tab = 28,
        .handler = "Lblvalues_Click", .accessibleDescription = "Hex code of colour box 7"},
    {.kind = Kind::Label, .name = "Lblvalues", .index = 7, .container = "Frame4",
        .place = {1560, 1320, 975, 255}, .caption = "FFFFFF", .align = Align::Centre, .tab = 29,
        .handler = "Lblvalues_Click", .accessibleDescription = "Hex code of colour box 8"},
    {.kind = Kind::Label, .name = "Lblvalues", .index = 8, .container = "Frame4",
        .place = {3000, 1320, 975, 255}, .caption = "000000", .align = Align::Centre, .tab = 30,
        .handler = "Lblvalues_Click", .accessibleDescription = "Hex code of colour box 9"},

    // The grid lines between the value labels: from (left, top) to
    // (left + width, top + height).
    {.kind = Kind::Line, .name = "Line8", .container = "Frame4", .place = {120, 720, 3960, 0}},
    {.kind = Kind::Line, .name = "Line7", .container = "Frame4", .place = {120, 1200, 3960, 0}},
    {.kind = Kind::Line, .name = "Line6", .container = "Frame4", .place = {1440, 240, 0, 1440}},
    {.kind = Kind::Line, .name = "Line5", .container = "Frame4", .place = {2760, 240, 0, 1440}},

    // Red, green and blue, told apart by the colours of their level labels.
    {.kind = Kind::ScrollBar, .name = "HScroll1", .place = {720, 2640, 4215, 255}, .tab = 13,
        .handler = "HScroll1_Change", .accessibleName = "Red"},
    {.kind = Kind::ScrollBar, .name = "HScroll2", .place = {720, 3360, 4215, 255}, .tab = 14,
        .handler = "HScroll2_Change", .accessibleName = "Green"},
    {.kind = Kind::ScrollBar, .name = "HScroll3", .place = {720, 4080, 4215, 255}, .tab = 15,
        .handler = "HScroll3_Change", .accessibleName = "Blue"},
    {.kind = Kind::Label, .name = "Label1", .container = "Frame2", .place = {4800, 600, 375, 255},
        .caption = "00", .back = 0x008080FF, .opaque = true, .align = Align::Centre, .tab = 17,
        .accessibleDescription = "Red level"},
    {.kind = Kind::Label, .name = "Label3", .container = "Frame2", .place = {4800, 1320, 375, 255},
        .caption = "00", .back = 0x0000FF00, .opaque = true, .align = Align::Centre, .tab = 18,
        .accessibleDescription = "Green level"},
    {.kind = Kind::Label, .name = "Label4", .container = "Frame2", .place = {4800, 2040, 375, 255},
        .caption = "00", .back = 0x00FF8080, .opaque = true, .align = Align::Centre, .tab = 19,
        .accessibleDescription = "Blue level"},

    // One row, left to right: Reset, Random, Black, White, Grey.
    {.kind = Kind::Button, .name = "Command1", .place = {3840, 5280, 855, 495}, .caption = "White", .tab = 10,
        .handler = "Command1_Click", .command = Command::White},
    {.kind = Kind::Button, .name = "Command2", .place = {2760, 5280, 855, 495}, .caption = "Black", .tab = 11,
        .handler = "Command2_Click", .command = Command::Black},
    {.kind = Kind::Button, .name = "Command3", .place = {4920, 5280, 855, 495}, .caption = "Grey", .tab = 12,
        .handler = "Command3_Click", .command = Command::Grey},
    {.kind = Kind::Button, .name = "Command4", .place = {1680, 5280, 855, 495}, .caption = "Random",
        .tab = 20, .handler = "Command4_Click", .command = Command::Random},
    {.kind = Kind::Button, .name = "Command5", .place = {600, 5280, 855, 495}, .caption = "Reset", .tab = 31,
        .handler = "Command5_Click", .command = Command::Reset},
};

// clang-format on

inline constexpr Window kForm1 = {.name = "Form1",
    .caption = "Huewell - the websafe colour picker",
    .width = 10755,
    .height = 6945,
    .fontPoints = kSmall,
    .back = kWhite,
    .controls = kForm1Controls};

// Each channel's slider and level label, by picker::Channel.
struct ChannelControls {
    std::string_view slider {};
    std::string_view level {};
};
inline constexpr std::array<ChannelControls, picker::kChannelCount> kChannels = {{
    {"HScroll1", "Label1"},
    {"HScroll2", "Label3"},
    {"HScroll3", "Label4"},
}};

// The channel whose slider or level label this is, if it is one.
constexpr std::optional<picker::Channel> ChannelOf(std::string_view name)
{
    for (std::size_t c = 0; c < kChannels.size(); ++c) {
        if (name == kChannels[c].slider || name == kChannels[c].level)
            return static_cast<picker::Channel>(c);
    }
    return std::nullopt;
}

// The box selected at start-up, whose value label carries the first highlight.
inline constexpr int kFirstSelectedBox = 0;

// The table entries of box i and of its value label.
constexpr const Control& Box(int i)
{
    return *Find(kForm1Controls, "Text1", i);
}
constexpr const Control& ValueLabel(int i)
{
    return *Find(kForm1Controls, "Lblvalues", i);
}

// ---- The menu bar ----------------------------------------------------------

// Exit and About run at once from the bar; Adverts opens a submenu with one
// entry per advert, each captioned with its book's title.
enum class MenuAction {
    OpenSubmenu, // its entries are those whose `under` names it
    ShowWindow, // shows an information window
    EndProgram,
};

struct MenuEntry {
    std::string_view name {};
    std::string_view caption {};
    MenuAction action = MenuAction::OpenSubmenu;
    InfoWindowId window {}; // the window a ShowWindow entry shows
    std::string_view under {}; // the bar's entry whose submenu holds it; empty on the bar
    std::string_view handler {}; // the designer's name for its click handler; none for a submenu
};

inline constexpr std::array<MenuEntry, 3 + kBookCount> kMenu = [] {
    std::array<MenuEntry, 3 + kBookCount> menu = {{
        {.name = "exit", .caption = "Exit", .action = MenuAction::EndProgram, .handler = "exit_Click"},
        {.name = "help", .caption = "About", .action = MenuAction::ShowWindow, .window = InfoWindowId::About,
            .handler = "help_Click"},
        {.name = "adverts", .caption = "Adverts"},
    }};
    for (int book = 0; book < kBookCount; ++book) {
        const Advert& advert = kAdverts[static_cast<std::size_t>(book)];
        menu[static_cast<std::size_t>(3 + book)] = {.name = advert.menuName,
            .caption = advert.book->title,
            .action = MenuAction::ShowWindow,
            .window = AdvertWindow(book),
            .under = "adverts",
            .handler = advert.handler};
    }
    return menu;
}();

// ---- What the tables promise -------------------------------------------

inline constexpr int kBoxCount = CountOf(kForm1Controls, "Text1");
static_assert(kBoxCount == picker::kBoxCount, "one box for each the picker colours");
static_assert(CountOf(kForm1Controls, "Lblvalues") == kBoxCount, "one value label for each box");
static_assert(CountOf(kForm1Controls, Kind::ScrollBar) == picker::kChannelCount, "one slider a channel");
inline constexpr int kButtonCount = CountOf(kForm1Controls, Kind::Button);
// The controls that take the focus: the Tab key walks these.
inline constexpr int kFocusStops = kBoxCount + CountOf(kForm1Controls, Kind::ScrollBar) + kButtonCount;

constexpr bool StartsAsDesigned()
{
    for (int i = 0; i < kBoxCount; ++i) {
        if (Box(i).index != i || ValueLabel(i).index != i)
            return false;
        // Only the first selection's label is opaque at start.
        if (ValueLabel(i).opaque != (i == kFirstSelectedBox))
            return false;
        // Each hex code spells its box's colour, the window-frame reference
        // reading as the black it shows.
        const ColourValue shown = Box(i).back == kFrameRef ? kBlack : Box(i).back;
        if (ValueLabel(i).caption != (shown == kWhite ? "FFFFFF" : shown == kBlack ? "000000" : ""))
            return false;
    }
    return true;
}
static_assert(StartsAsDesigned());

// Menu order and window order agree: About first, then one window an advert.
static_assert(kInfoWindowCount == 1 + static_cast<int>(kAdverts.size()));

// Every button runs a command, and nothing else has one.
constexpr bool EveryButtonHasACommand()
{
    for (const Control& control : kForm1Controls) {
        if ((control.kind == Kind::Button) != control.command.has_value())
            return false;
    }
    return true;
}
static_assert(EveryButtonHasACommand());

} // namespace design
