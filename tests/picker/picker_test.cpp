/*
 * Tests Picker against recording controls and a scripted random source, checking the exact writes
 * each handler makes as well as the state it leaves. The fixture hooks the controls' change
 * callback to sliderChanged, so slider settings re-enter the picker as they do in the window.
 * expectInvariants checks the rules that hold between handlers. The logs pin down the slider
 * cascade: which box writes a selection or command causes, in what order, and when a reference
 * colour survives.
 */
#include "picker.h"
#include "recordingcontrols.h"
#include "scriptedrandom.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace picker;
using Log = std::vector<std::string>;

namespace {

// Ten Random passes of three slider draws each.
constexpr int kDrawsPerRandom = 30;

// The value whose draw gives the level.
double ValueFor(Level level)
{
    // This is the middle of the level's band, so floor(6 × value) lands on the level with room to
    // spare: level 4 gives 0.75, and floor(4.5) = 4.
    return (level + 0.5) / 6.0;
}

class PickerTest : public ::testing::Test {
protected:
    PickerTest()
    {
        // Without this hook, slider settings would move the sliders but never recolour a box.
        controls.onChange = [this](Channel channel) { picker.sliderChanged(channel); };
        picker.load();
    }

    // Puts the sliders somewhere without going through the picker.
    void placeSliders(Level red, Level green, Level blue)
    {
        // Writes the fields directly so that no change handler runs, and sets the level captions
        // to match so the invariants still hold.
        controls.sliders = {red, green, blue};
        for (std::size_t i = 0; i < 3; ++i)
            controls.levelCaptions[i] = picker.levelText()(controls.sliders[i]);
    }

    void scriptLevels(std::initializer_list<Level> levels)
    {
        for (const Level level : levels)
            random.values.push_back(ValueFor(level));
    }

    // The rules that hold whenever no handler runs.
    void expectInvariants()
    {
        const int selected = picker.selectedBox();
        ASSERT_GE(selected, 0);
        ASSERT_LE(selected, 8);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(controls.values[i].opaque, i == selected) << "value label " << i;
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(controls.levelCaptions[c], picker.levelText()(controls.sliders[c]));
        // A reference in the selected box reads as levels 0, 0, 0 here, because GetRGB gives -1
        // for each channel.
        const ColourValue colour = controls.boxes[selected];
        EXPECT_EQ(controls.sliders[0], LevelOfChannel(GetRGB(colour, 1)));
        EXPECT_EQ(controls.sliders[1], LevelOfChannel(GetRGB(colour, 2)));
        EXPECT_EQ(controls.sliders[2], LevelOfChannel(GetRGB(colour, 3)));
    }

    void expectBoxHolds(int index, Level red, Level green, Level blue)
    {
        EXPECT_EQ(controls.boxes[index], ComposeColour(red, green, blue)) << "box " << index;
        EXPECT_EQ(controls.values[index].caption, ComposeHexCode(picker.levelText(), red, green, blue))
            << "value label " << index;
    }

    void expectSliders(Level red, Level green, Level blue)
    {
        EXPECT_EQ(controls.sliders, (std::array<int, 3> {red, green, blue}));
    }

    RecordingControls controls;
    ScriptedRandom random;
    Picker picker {controls, random};
};

TEST_F(PickerTest, LoadFillsTheLevelTextsAndTouchesNoControl)
{
    EXPECT_TRUE(picker.levelText().isFilled());
    EXPECT_EQ(picker.selectedBox(), 0);
    EXPECT_TRUE(controls.log.empty());
    expectInvariants();
}

TEST_F(PickerTest, SelectingABoxRunsTheCascadeWriteByWrite)
{
    placeSliders(1, 1, 1);
    controls.boxes[5] = 26367;
    controls.values[5].caption = "FF6600";

    picker.boxClicked(5);

    // Sliders start at 1, 1, 1 and box 5 holds 5, 2, 0. Blue drops to 0 and the box becomes
    // 333300; red rises to 5 for FF3300; green goes to 2 for FF6600. Each level caption is written
    // by the handler and again by LoadSlider.
    const Log expected = {
        "value 0 back FFFFFF",
        "value 0 transparent",
        "value 5 opaque",
        "value 5 back CCCCCC",
        "slider blue = 0",
        "level blue 00",
        "box 5 = 3333",
        "value 5 caption 333300",
        "level blue 00",
        "slider red = 5",
        "level red FF",
        "box 5 = 33FF",
        "value 5 caption FF3300",
        "level red FF",
        "slider green = 2",
        "level green 66",
        "box 5 = 66FF",
        "value 5 caption FF6600",
        "level green 66",
    };
    EXPECT_EQ(controls.log, expected);
    EXPECT_EQ(picker.selectedBox(), 5);
    expectInvariants();
}

// A second picker on controls of its own, to hold one way in against another.
struct OtherPicker {
    OtherPicker()
    {
        controls.onChange = [this](Channel channel) { picker.sliderChanged(channel); };
        picker.load();
    }

    RecordingControls controls;
    ScriptedRandom random;
    Picker picker {controls, random};
};

TEST_F(PickerTest, ClickingAValueLabelDoesExactlyWhatClickingItsBoxDoes)
{
    OtherPicker other;
    for (const std::int16_t index : {1, 4, 1, 2, 7}) {
        picker.boxClicked(index);
        other.picker.valueClicked(index);
    }
    // Both pickers start from the same state, so equal logs mean the two handlers make the same
    // writes.
    EXPECT_EQ(controls.log, other.controls.log);
}

TEST_F(PickerTest, AfterStartUpSelectingAReferenceOrBlackBoxMovesOnlyTheHighlight)
{
    for (const std::int16_t index : {4, 6, 8, 2}) {
        controls.log.clear();
        const std::int16_t before = picker.selectedBox();
        picker.boxClicked(index);
        const std::string was = std::to_string(before), now = std::to_string(index);
        // The expected log has no box write: these boxes read as 0, 0, 0, which the sliders
        // already hold, so no handler runs, and boxes 4 and 8 keep their references.
        const Log expected = {
            "value " + was + " back FFFFFF",
            "value " + was + " transparent",
            "value " + now + " opaque",
            "value " + now + " back CCCCCC",
            "slider blue = 0",
            "level blue 00",
            "slider red = 0",
            "level red 00",
            "slider green = 0",
            "level green 00",
        };
        EXPECT_EQ(controls.log, expected);
        expectInvariants();
    }
    EXPECT_EQ(controls.boxes[4], kWindowFrameColour);
    EXPECT_EQ(controls.boxes[8], kWindowFrameColour);
    EXPECT_EQ(controls.values[4].caption, "000000");
}

TEST_F(PickerTest, ReselectingTheSelectedBoxOnlyRedrawsTheHighlight)
{
    picker.boxClicked(0);
    EXPECT_EQ(controls.values[0].backColour, kHighlightGrey); // was the darker start highlight
    const auto boxes = controls.boxes;
    controls.log.clear();
    // The box already matches the sliders, so no slider moves and only the highlight is rewritten.
    picker.boxClicked(0);
    EXPECT_EQ(controls.boxes, boxes);
    for (const std::string& write : controls.log)
        EXPECT_EQ(write.find("box "), std::string::npos) << write;
    expectInvariants();
}

TEST_F(PickerTest, AReferenceBoxSelectedFromWhiteSlidersPassesThroughTheCascadeToBlack)
{
    picker.boxClicked(1); // white: sliders to 5, 5, 5
    expectSliders(5, 5, 5);
    controls.log.clear();

    picker.boxClicked(4);

    Log boxWrites;
    for (const std::string& write : controls.log)
        if (write.rfind("box ", 0) == 0 || write.rfind("value 4 caption", 0) == 0)
            boxWrites.push_back(write);
    // The sliders fall from 5, 5, 5 to 0 one channel at a time: blue leaves FFFF00, red leaves
    // 00FF00, and green leaves plain black, so the reference is gone.
    const Log expected = {"box 4 = FFFF", "value 4 caption FFFF00", "box 4 = FF00", "value 4 caption 00FF00",
        "box 4 = 0", "value 4 caption 000000"};
    EXPECT_EQ(boxWrites, expected);
    expectSliders(0, 0, 0);
    EXPECT_EQ(controls.levelCaptions, (std::array<std::string, 3> {"00", "00", "00"}));
    expectInvariants();
}

TEST_F(PickerTest, AReferenceBoxLosesItsReferenceWhenOnlyBlueMoves)
{
    placeSliders(0, 0, 3);
    // Only blue moves, from 3 to 0, so box 6 is written once, as plain black 0 rather than its
    // reference.
    picker.boxClicked(6);
    EXPECT_EQ(controls.boxes[6], 0);
    EXPECT_EQ(std::count(controls.log.begin(), controls.log.end(), "box 6 = 0"), 1);
    expectInvariants();
}

TEST_F(PickerTest, LoadSlidersReadsTheColourOnceBeforeTheCascadeRecoloursIt)
{
    picker.boxClicked(3); // white, sliders at 0, 0, 0
    // Blue goes first, and the box it leaves behind is blue only.
    EXPECT_EQ(controls.log[4], "slider blue = 5");
    // Stored as 0x00BBGGRR, blue alone is 0xFF0000, while its hex code reads 0000FF.
    EXPECT_EQ(controls.log[6], "box 3 = FF0000");
    EXPECT_EQ(controls.log[7], "value 3 caption 0000FF");
    expectBoxHolds(3, 5, 5, 5);
    expectSliders(5, 5, 5);
    expectInvariants();
}

TEST_F(PickerTest, SelectingAPickerColourWhoseBlueAloneDiffersWritesItBackOnce)
{
    picker.boxClicked(1); // sliders 5, 5, 5
    controls.boxes[7] = ComposeColour(5, 5, 2);
    controls.values[7].caption = "FFFF66";
    controls.log.clear();
    picker.boxClicked(7);
    // Levels 5, 5, 2 are stored as 0x66FFFF; only blue moves, so that colour is the single box
    // write.
    EXPECT_EQ(std::count(controls.log.begin(), controls.log.end(), "box 7 = 66FFFF"), 1);
    EXPECT_EQ(std::count_if(controls.log.begin(), controls.log.end(),
                  [](const std::string& w) { return w.rfind("box ", 0) == 0; }),
        1);
    expectBoxHolds(7, 5, 5, 2);
    expectInvariants();
}

TEST_F(PickerTest, MovingASliderRecolorsTheSelectedBox)
{
    // This is called on the controls directly: the change handler still runs and recolours box 0,
    // which has been selected since load.
    controls.setSliderPosition(Channel::Red, 1);
    EXPECT_EQ(controls.levelCaptions[0], "33");
    EXPECT_EQ(controls.boxes[0], 0x33);
    EXPECT_EQ(controls.values[0].caption, "330000");
    controls.setSliderPosition(Channel::Blue, 5);
    expectBoxHolds(0, 1, 0, 5);
    expectInvariants();
}

struct FillCase {
    const char* name;
    Command command;
    std::int16_t selected;
    std::array<ColourValue, 9> boxes;
    std::array<int, 3> sliders;
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridCommandTest : public PickerTest, public ::testing::WithParamInterface<FillCase> { };

constexpr ColourValue W = kWhite, B = kBlack, G = kGrey;

TEST_P(GridCommandTest, LeavesTheGridSlidersAndHighlightInLine)
{
    const FillCase& c = GetParam();
    // Box 4 starts as a reference; moving the sliders turns it into plain levels 1, 2, 3, so the
    // grid holds a mixed colour before the command.
    picker.boxClicked(4);
    controls.setSliderPosition(Channel::Red, 1);
    controls.setSliderPosition(Channel::Green, 2);
    controls.setSliderPosition(Channel::Blue, 3);
    picker.boxClicked(c.selected);

    picker.command(c.command);

    EXPECT_EQ(controls.boxes, c.boxes);
    for (int i = 0; i < 9; ++i) {
        const ColourValue colour = c.boxes[i];
        // The captions are rebuilt from the expected colours' levels, because ComposeHexCode takes
        // levels.
        EXPECT_EQ(controls.values[i].caption,
            ComposeHexCode(picker.levelText(), LevelOfChannel(GetRGB(colour, 1)),
                LevelOfChannel(GetRGB(colour, 2)), LevelOfChannel(GetRGB(colour, 3))));
    }
    EXPECT_EQ(picker.selectedBox(), c.selected);
    EXPECT_EQ(controls.sliders, c.sliders);
    EXPECT_EQ(controls.values[c.selected].backColour, kHighlightGrey);
    expectInvariants();
}

// Reset leaves box 3 white and box 6 black, so the sliders end at 5, 5, 5 and at 0, 0, 0
// respectively.
INSTANTIATE_TEST_SUITE_P(Commands, GridCommandTest,
    ::testing::Values(FillCase {"WhiteFromBox4", Command::White, 4, {W, W, W, W, W, W, W, W, W}, {5, 5, 5}},
        FillCase {"BlackFromBox2", Command::Black, 2, {B, B, B, B, B, B, B, B, B}, {0, 0, 0}},
        FillCase {"GreyFromBox0", Command::Grey, 0, {G, G, G, G, G, G, G, G, G}, {4, 4, 4}},
        FillCase {"ResetFromBox3", Command::Reset, 3, {B, W, B, W, B, W, B, W, B}, {5, 5, 5}},
        FillCase {"ResetFromBox6", Command::Reset, 6, {B, W, B, W, B, W, B, W, B}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickerTest, WhiteOnAnAllWhiteGridRunsNoChangeHandler)
{
    picker.command(Command::White);
    controls.log.clear();
    // After the first White the sliders already sit at 5, 5, 5, so the second fill moves none of
    // them.
    picker.command(Command::White);
    // Only the body's nine box writes: no change handler recoloured anything.
    EXPECT_EQ(std::count_if(controls.log.begin(), controls.log.end(),
                  [](const std::string& w) { return w.rfind("box ", 0) == 0; }),
        9);
    expectInvariants();
}

TEST_F(PickerTest, ResetStraightAfterStartUpReplacesTheReferencesAndTheStartHighlight)
{
    // Boxes 0 and 4 start as window-frame references; the checkerboard leaves plain black there
    // and puts the picker's grey on value label 0.
    picker.command(Command::Reset);
    EXPECT_EQ(controls.boxes[0], kBlack);
    EXPECT_EQ(controls.boxes[4], kBlack);
    EXPECT_EQ(controls.values[0].backColour, kHighlightGrey);
    EXPECT_EQ(picker.selectedBox(), 0);
    expectSliders(0, 0, 0);
    expectInvariants();
}

TEST_F(PickerTest, RandomPutsTheColourOfEachLaterPassIntoTheBoxBefore)
{
    // 30 values: pass i draws levels (i % 6, (i + 1) % 6, (i + 3) % 6).
    for (int i = 0; i < 10; ++i)
        scriptLevels({i % 6, (i + 1) % 6, (i + 3) % 6});
    picker.boxClicked(3);

    picker.command(Command::Random);

    // 30 is ten passes of three draws.
    EXPECT_EQ(random.taken, 30);
    for (int k = 0; k < 9; ++k) {
        const int pass = k + 1;
        // Box k ends with pass k + 1's levels, because each pass's slider settings finish the box
        // selected in the pass before.
        expectBoxHolds(k, pass % 6, (pass + 1) % 6, (pass + 3) % 6);
    }
    EXPECT_EQ(picker.selectedBox(), 8);
    // The box selected before Random loses its highlight, and box 8 takes it.
    EXPECT_FALSE(controls.values[3].opaque);
    EXPECT_EQ(controls.values[3].backColour, kWhite);
    EXPECT_EQ(controls.values[8].backColour, kHighlightGrey);
    // The last pass, pass 9, draws 3, 4, 0.
    expectSliders(9 % 6, 10 % 6, 12 % 6);
    expectInvariants();
}

TEST_F(PickerTest, RandomWithOnlyZerosBlacksTheGrid)
{
    // Nothing is scripted here; the test expects each draw to come out as level 0, so every box
    // turns from white to black.
    picker.command(Command::White);
    picker.command(Command::Random);
    for (int k = 0; k < 9; ++k)
        expectBoxHolds(k, 0, 0, 0);
    expectSliders(0, 0, 0);
    EXPECT_EQ(picker.selectedBox(), 8);
    expectInvariants();
}

TEST_F(PickerTest, RandomLosesTheFirstPassAndKeepsARepeatedPass)
{
    // Pass 0 draws 1, 2, 3 and pass 1 draws 4, 4, 4; pass 2 repeats pass 1,
    // so none of its slider settings runs a change handler.
    scriptLevels({1, 2, 3, 4, 4, 4, 4, 4, 4, 0, 1, 2});
    picker.command(Command::Random);
    // Pass 1's settings finish box 0, and box 1 takes pass 1 directly; pass 2 moves no slider, so
    // box 1 keeps 4, 4, 4; pass 3 finishes box 2 with 0, 1, 2.
    expectBoxHolds(0, 4, 4, 4);
    expectBoxHolds(1, 4, 4, 4);
    expectBoxHolds(2, 0, 1, 2);
    for (int k = 0; k < 9; ++k)
        EXPECT_NE(controls.boxes[k], ComposeColour(1, 2, 3)) << "box " << k;
    expectInvariants();
}

TEST_F(PickerTest, RandomTwiceRecolorsBox8BeforeBox0)
{
    picker.command(Command::Random);
    controls.log.clear();
    scriptLevels({2, 2, 2});
    picker.command(Command::Random);
    ASSERT_GE(controls.log.size(), 5u);
    // The second click's first pass recolours box 8 first, as soon as red moves.
    const auto firstBoxWrite = std::find_if(controls.log.begin(), controls.log.end(),
        [](const std::string& w) { return w.rfind("box ", 0) == 0; });
    // Box 8 is still selected from the first Random, so red rising to 2 writes there first, with
    // green and blue still at 0 giving 0x66, before pass 0 reaches box 0.
    EXPECT_EQ(*firstBoxWrite, "box 8 = 66");
    EXPECT_EQ(picker.selectedBox(), 8);
    expectInvariants();
}

} // namespace
