/*
 * Computes the reference picker's end states: the level encoding of colours, where each byte is
 * 0x33 times a level from 0 to 5 with red in the low byte, the numbering of tab stops, and how
 * Model answers clicks, slider moves and commands. Every Model action writes m_state through
 * moveHighlight, setSliders, fill and bringSlidersToSelectedBox; the commands other than Random
 * end by bringing the sliders to the selected box, while Random sets the selection and sliders
 * itself. BrokenInvariants reads the rules a resting state must keep, whether the state comes from
 * the model or from the window.
 */
#include "model.h"

#include "mainform.h"

#include <cmath>
#include <cstdio>

namespace reliability {

namespace {

// The window-frame reference is the only colour the model accepts outside the web-safe set, and
// only in boxes 0, 4, 6 and 8.
constexpr ColourValue kReference = picker::kWindowFrameColour;

// Masks to one byte, so the result is always exactly two upper-case digits; the buffer holds those
// two and the terminator.
std::string TwoHexDigits(int byte)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte & 0xFF);
    return text;
}

// Nearest level to byte / 51; 51 is odd, so there is never a tie.
int NearestLevel(int byte)
{
    // This is floor(byte / 51 + 0.5) in integers: 25 gives 101 / 102 = 0, 26 gives 103 / 102 = 1,
    // 229 gives 4 and 230 gives 5.
    return (2 * byte + 51) / 102;
}

// Writes the value as "&H" and eight hex digits; a negative value shows through its unsigned cast,
// and eleven characters fit the buffer.
std::string Describe(ColourValue colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "&H%08X", static_cast<unsigned>(colour));
    return text;
}

} // namespace

ColourValue ColourOf(const Levels& levels)
{
    // Levels 5, 2, 0 give 0xFF + 0x6600 + 0 = 0x66FF, which is 26367.
    return 0x33 * levels.at[kRed] + (0x33 * levels.at[kGreen] << 8) + (0x33 * levels.at[kBlue] << 16);
}

std::string HexOf(const Levels& levels)
{
    // The text runs red first, the opposite of the value's byte order: levels 5, 2, 0 read
    // "FF6600".
    return LevelName(levels.at[kRed]) + LevelName(levels.at[kGreen]) + LevelName(levels.at[kBlue]);
}

Levels LevelsOf(ColourValue colour)
{
    // Anything outside the 24-bit range reads as all levels 0, so a reference outside it has the
    // caption "000000" and puts the sliders at 0, 0, 0.
    if (colour < 0 || colour > 0xFFFFFF)
        return {};
    return {{NearestLevel(colour & 0xFF), NearestLevel((colour >> 8) & 0xFF),
        NearestLevel((colour >> 16) & 0xFF)}};
}

std::string LevelName(int level)
{
    return TwoHexDigits(0x33 * level);
}

bool IsWebSafe(ColourValue colour)
{
    // Checks each byte for a multiple of 0x33, so 0x66FF passes and 0x000034 fails.
    return colour >= 0 && colour <= 0xFFFFFF && (colour & 0xFF) % 0x33 == 0
        && ((colour >> 8) & 0xFF) % 0x33 == 0 && ((colour >> 16) & 0xFF) % 0x33 == 0;
}

int LevelDrawn(double value)
{
    // Values from 0 up to just below 1 give levels 0 to 5; just below 0.5 gives 2, since 6 * value
    // stays under 3.
    return static_cast<int>(std::floor(6.0 * value));
}

int FocusOfCommand(Command command)
{
    switch (command) {
    case Command::White:
        // White, Black and Grey follow the nine boxes in the tab order.
        return 9;
    case Command::Black:
        return 10;
    case Command::Grey:
        return 11;
    case Command::Random:
        // Random and Reset come after the three slider stops 12 to 14.
        return 15;
    case Command::Reset:
        return 16;
    }
    // Reached only for a value outside the enumerators.
    return -1;
}

bool FocusIsBox(int focus)
{
    return focus >= 0 && focus < kBoxCount;
}

bool FocusIsSlider(int focus)
{
    return focus >= 12 && focus <= 14;
}

bool FocusIsButton(int focus)
{
    return (focus >= 9 && focus <= 11) || focus == 15 || focus == 16;
}

Command CommandAtFocus(int focus)
{
    for (const Command command :
        {Command::White, Command::Black, Command::Grey, Command::Random, Command::Reset})
        if (FocusOfCommand(command) == focus)
            return command;
    // A focus that is no button stop also yields White, so callers check FocusIsButton first.
    return Command::White;
}

Model::Model()
{
    // Boxes 0, 4, 6 and 8 start as the window-frame reference, box 2 black,
    // the odd boxes white; label 0 carries the darker start-up highlight.
    m_state.box = {kReference, picker::kWhite, picker::kBlack, picker::kWhite, kReference, picker::kWhite,
        kReference, picker::kWhite, kReference};
    for (int i = 0; i < kBoxCount; ++i) {
        // Captions are derived from the colours: the references in the even boxes read as black,
        // the white odd boxes as "FFFFFF".
        m_state.caption[i] = i % 2 ? "FFFFFF" : "000000";
        m_state.valueBack[i] = picker::kWhite;
    }
    m_state.opaque[0] = true;
    m_state.valueBack[0] = design::kStartHighlight;
    // All-zero sliders agree with the reference in box 0, so the start-up state already satisfies
    // the slider rule.
    setSliders({});
}

int Model::openCount() const
{
    int count = 0;
    // Each open window counts as 1.
    for (const bool open : m_open)
        count += open;
    return count;
}

void Model::setSliders(const Levels& levels)
{
    m_state.sliders = levels;
    for (int c = 0; c < 3; ++c)
        m_state.levelCaption[c] = LevelName(levels.at[c]);
}

void Model::moveHighlight(int to)
{
    // The old label is cleared before the new one is set, so when to equals the selection that
    // label ends opaque in the ordinary grey; command relies on this to replace the start-up
    // highlight.
    m_state.opaque[m_state.selected] = false;
    m_state.valueBack[m_state.selected] = picker::kWhite;
    m_state.selected = to;
    m_state.opaque[to] = true;
    m_state.valueBack[to] = picker::kHighlightGrey;
}

// The end state of bringing the sliders to the selected box: when they must
// move, the box ends re-expressed in web-safe levels (a reference becomes
// plain black); when they already agree, the box is left exactly as it was.
void Model::bringSlidersToSelectedBox()
{
    const int box = m_state.selected;
    const Levels target = LevelsOf(m_state.box[box]);
    // After start-up, box 4's reference gives levels 0, 0, 0, which match the sliders, so the
    // reference stays; with the sliders at white the same box would be rewritten as 0.
    if (target == m_state.sliders)
        return;
    setSliders(target);
    m_state.box[box] = ColourOf(target);
    m_state.caption[box] = HexOf(target);
}

void Model::select(int box)
{
    moveHighlight(box);
    bringSlidersToSelectedBox();
}

void Model::moveSlider(int channel, int position)
{
    // The position is clamped to 0 to 5: pushing blue to -1 at start-up gives 0, which equals the
    // current level, so box 0 keeps its reference.
    position = position < 0 ? 0 : position > 5 ? 5 : position;
    if (m_state.sliders.at[channel] == position)
        return;
    Levels levels = m_state.sliders;
    levels.at[channel] = position;
    setSliders(levels);
    // Only the selected box takes the new colour; the sliders and its caption change in the same
    // step.
    m_state.box[m_state.selected] = ColourOf(levels);
    m_state.caption[m_state.selected] = HexOf(levels);
}

void Model::fill(const std::array<ColourValue, kBoxCount>& colours)
{
    for (int i = 0; i < kBoxCount; ++i) {
        m_state.box[i] = colours[i];
        // fill leaves the sliders alone, so the caller must bring them back to the selected box.
        m_state.caption[i] = HexOf(LevelsOf(colours[i]));
    }
}

void Model::command(Command command, std::span<const double> draws)
{
    const ColourValue w = picker::kWhite, b = picker::kBlack, g = picker::kGrey;
    switch (command) {
    case Command::White:
        fill({w, w, w, w, w, w, w, w, w});
        break;
    case Command::Black:
        fill({b, b, b, b, b, b, b, b, b});
        break;
    case Command::Grey:
        fill({g, g, g, g, g, g, g, g, g});
        break;
    case Command::Reset:
        // Reset turns the reference boxes into plain black (0), not back into references.
        fill({b, w, b, w, b, w, b, w, b});
        break;
    case Command::Random: {
        // Box k keeps the levels drawn from values 3k+3 to 3k+5; the first
        // three values leave no trace, and the selection ends on box 8.
        std::array<ColourValue, kBoxCount> colours {};
        for (int k = 0; k < kBoxCount; ++k) {
            Levels levels;
            for (int c = 0; c < 3; ++c)
                levels.at[c] = LevelDrawn(draws[static_cast<std::size_t>(3 * k + 3 + c)]);
            colours[k] = ColourOf(levels);
        }
        fill(colours);
        moveHighlight(8);
        // The drawn colours are already web-safe, so setting the sliders straight from box 8
        // leaves it unchanged; the return skips the common ending below.
        setSliders(LevelsOf(colours[8]));
        return;
    }
    }
    // The selection stays; the highlight is put back on the same label, now
    // in the ordinary grey, and the sliders follow the selected box.
    moveHighlight(m_state.selected);
    bringSlidersToSelectedBox();
}

std::vector<std::string> BrokenInvariants(const PickerState& state)
{
    std::vector<std::string> broken;
    auto fail = [&](std::string what) { broken.push_back(std::move(what)); };

    // The checks below index by the selection, so an out-of-range one is reported alone.
    if (state.selected < 0 || state.selected >= kBoxCount) {
        fail("selected box " + std::to_string(state.selected) + " outside 0 to 8");
        return broken;
    }
    for (int i = 0; i < kBoxCount; ++i) {
        if (state.opaque[i] != (i == state.selected))
            fail("value label " + std::to_string(i) + (state.opaque[i] ? " is opaque" : " is transparent")
                + " with box " + std::to_string(state.selected) + " selected");
        const ColourValue colour = state.box[i];
        // A reference counts only in the boxes that hold it at start-up; in any other box it is
        // reported as not web-safe.
        const bool reference = colour == kReference && (i == 0 || i == 4 || i == 6 || i == 8);
        if (!reference && !IsWebSafe(colour))
            fail("box " + std::to_string(i) + " holds " + Describe(colour) + ", not a web-safe colour");
        if (state.caption[i] != HexOf(LevelsOf(colour)))
            fail("value label " + std::to_string(i) + " reads \"" + state.caption[i] + "\" for box colour "
                + Describe(colour));
    }
    const ColourValue back = state.valueBack[state.selected];
    // The darker start-up highlight is accepted only on box 0, where the constructor put it.
    if (back != picker::kHighlightGrey && !(back == design::kStartHighlight && state.selected == 0))
        fail("the highlight is " + Describe(back));
    for (int c = 0; c < 3; ++c) {
        const int position = state.sliders.at[c];
        // The caption is compared only for a position in range, so a bad slider is reported once.
        if (position < 0 || position > 5)
            fail("slider " + std::to_string(c) + " at " + std::to_string(position));
        else if (state.levelCaption[c] != LevelName(position))
            fail("level label " + std::to_string(c) + " reads \"" + state.levelCaption[c] + "\" at position "
                + std::to_string(position));
    }
    // A selected reference box requires the sliders at 0, 0, 0, since that is what LevelsOf gives
    // for it.
    if (!(state.sliders == LevelsOf(state.box[state.selected])))
        fail("the sliders do not stand at the levels of box " + std::to_string(state.selected));
    return broken;
}

} // namespace reliability
