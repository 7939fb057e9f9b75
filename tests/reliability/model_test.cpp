// The reference model against the worked examples of the picker's rules, so
// that a wrong model cannot hide a wrong program; and the shrinker against a
// planted two-event fault. Links without the picker's code, so the model
// cannot lean on it.
#include "effects.h"
#include "generator.h"
#include "model.h"
#include "shrink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace reliability;

namespace {

constexpr ColourValue kRef = picker::kWindowFrameColour;

std::vector<double> DrawsForLevels(const std::vector<int>& levels)
{
    std::vector<double> draws;
    // (level + 0.5) / 6 lies in the middle of the interval LevelDrawn maps to that level: level 2
    // gives about 0.4167, and 6 times that is 2.5, which floors to 2.
    for (const int level : levels)
        draws.push_back((level + 0.5) / 6.0);
    // Padding with 0.0 makes every value not given draw level 0; more than kDrawsPerRandom levels
    // would be cut off.
    draws.resize(kDrawsPerRandom, 0.0);
    return draws;
}

// Each scenario acts on a freshly constructed model and then checks the state it leaves.
struct Scenario {
    const char* name;
    std::function<void(Model&)> act;
    std::function<void(const PickerState&)> expect;
};

// The level captions are checked along with the positions, since the two are kept together.
void ExpectSliders(const PickerState& s, int red, int green, int blue)
{
    EXPECT_EQ(s.sliders, (Levels {{red, green, blue}}));
    EXPECT_EQ(s.levelCaption[kRed], LevelName(red));
    EXPECT_EQ(s.levelCaption[kGreen], LevelName(green));
    EXPECT_EQ(s.levelCaption[kBlue], LevelName(blue));
}

const Scenario kScenarios[] = {
    {"clicking a reference box after start-up moves only the highlight", [](Model& m) { m.select(4); },
        [](const PickerState& s) {
            // The sliders already stand at 0, 0, 0, the levels of the reference, so nothing is
            // rewritten and box 4 keeps it.
            EXPECT_EQ(s.box[4], kRef);
            EXPECT_EQ(s.caption[4], "000000");
            EXPECT_TRUE(s.opaque[4]);
            EXPECT_FALSE(s.opaque[0]);
            ExpectSliders(s, 0, 0, 0);
        }},
    {"a reference box selected with the sliders at white ends plain black",
        [](Model& m) {
            // Box 1 is white and brings the sliders to 5, 5, 5; box 6's reference then gives 0, 0,
            // 0, which differs, so box 6 becomes 0.
            m.select(1);
            m.select(6);
        },
        [](const PickerState& s) {
            EXPECT_EQ(s.box[6], 0);
            EXPECT_EQ(s.caption[6], "000000");
            ExpectSliders(s, 0, 0, 0);
        }},
    {"mixing FF6600 and selecting it again from 1, 1, 1",
        [](Model& m) {
            // Green at 2 and blue at 0 leave box 5 at 0x66FF; box 4's reference drops to black and
            // the three moves to 1 make it 0x333333; reselecting 5 from 1, 1, 1 moves the sliders
            // to 5, 2, 0 and writes the same colour back.
            m.select(5);
            m.moveSlider(kGreen, 2);
            m.moveSlider(kBlue, 0);
            m.select(4);
            for (int c = 0; c < 3; ++c)
                m.moveSlider(c, 1);
            m.select(5);
        },
        [](const PickerState& s) {
            EXPECT_EQ(s.box[5], 0x66FF);
            EXPECT_EQ(s.caption[5], "FF6600");
            EXPECT_EQ(s.box[4], 0x333333);
            ExpectSliders(s, 5, 2, 0);
        }},
    {"the red slider to 1 straight after start-up", [](Model& m) { m.moveSlider(kRed, 1); },
        [](const PickerState& s) {
            // Red level 1 puts 0x33 in the low byte, and box 0 loses its reference.
            EXPECT_EQ(s.box[0], 0x33);
            EXPECT_EQ(s.caption[0], "330000");
            ExpectSliders(s, 1, 0, 0);
        }},
    {"a slider pushed past its end does nothing", [](Model& m) { m.moveSlider(kBlue, -1); },
        [](const PickerState& s) { EXPECT_EQ(s.box[0], kRef); }},
    {"White with box 4 selected and the sliders at 1, 2, 3",
        [](Model& m) {
            // The three slider moves change only box 4; White overwrites every box, keeps box 4
            // selected in the ordinary grey and brings the sliders to 5, 5, 5.
            m.select(4);
            m.moveSlider(kRed, 1);
            m.moveSlider(kGreen, 2);
            m.moveSlider(kBlue, 3);
            m.command(Command::White);
        },
        [](const PickerState& s) {
            for (int i = 0; i < kBoxCount; ++i)
                EXPECT_EQ(s.caption[i], "FFFFFF");
            EXPECT_EQ(s.selected, 4);
            EXPECT_EQ(s.valueBack[4], picker::kHighlightGrey);
            ExpectSliders(s, 5, 5, 5);
        }},
    {"Grey", [](Model& m) { m.command(Command::Grey); },
        [](const PickerState& s) {
            // 0xCC is 204, which is 4 times 51, so each slider stands at 4.
            EXPECT_EQ(s.box[8], 0xCCCCCC);
            ExpectSliders(s, 4, 4, 4);
        }},
    {"Reset with box 3 selected",
        [](Model& m) {
            m.select(3);
            m.command(Command::Reset);
        },
        [](const PickerState& s) {
            // Box 3 is odd, so Reset makes it white, and the sliders follow it to 5, 5, 5.
            EXPECT_EQ(s.box[3], 0xFFFFFF);
            ExpectSliders(s, 5, 5, 5);
            EXPECT_TRUE(s.opaque[3]);
        }},
    {"Reset straight after start-up", [](Model& m) { m.command(Command::Reset); },
        [](const PickerState& s) {
            // The references become plain black, and the start-up highlight on label 0 gives way
            // to the ordinary grey.
            for (const int i : {0, 4, 6, 8})
                EXPECT_EQ(s.box[i], 0);
            EXPECT_EQ(s.valueBack[0], picker::kHighlightGrey);
            EXPECT_EQ(s.selected, 0);
            ExpectSliders(s, 0, 0, 0);
        }},
    {"Random with box 3 selected",
        [](Model& m) {
            m.select(3);
            // With all values at zero every box turns black, but the selection still moves to box
            // 8 whatever was selected before.
            m.command(Command::Random, DrawsForLevels({}));
        },
        [](const PickerState& s) {
            EXPECT_FALSE(s.opaque[3]);
            EXPECT_TRUE(s.opaque[8]);
            EXPECT_EQ(s.selected, 8);
        }},
    {"Random: the first pass leaves no trace, box 0 keeps the second",
        [](Model& m) {
            // Levels 1, 2, 3 land on the unused first three values; 4, 4, 4 on values 3 to 5 give
            // box 0 the colour 0xCCCCCC.
            m.command(Command::Random, DrawsForLevels({1, 2, 3, 4, 4, 4}));
        },
        [](const PickerState& s) {
            EXPECT_EQ(s.box[0], 0xCCCCCC);
            EXPECT_EQ(s.caption[0], "CCCCCC");
        }},
    {"Random: box k from values 3k+3 to 3k+5, sliders at box 8",
        [](Model& m) {
            std::vector<int> levels;
            // Pass p fills values 3p to 3p + 2 with p % 6, 5 - p % 6 and 2; box k takes pass k +
            // 1, so box 8 takes pass 9 and the sliders end at 3, 2, 2.
            for (int pass = 0; pass < 10; ++pass)
                levels.insert(levels.end(), {pass % 6, 5 - pass % 6, 2});
            m.command(Command::Random, DrawsForLevels(levels));
        },
        [](const PickerState& s) {
            for (int k = 0; k < kBoxCount; ++k)
                EXPECT_EQ(s.box[k], ColourOf({{(k + 1) % 6, 5 - (k + 1) % 6, 2}})) << "box " << k;
            ExpectSliders(s, 3, 2, 2);
        }},
    {"Random drawing only zeros",
        [](Model& m) { m.command(Command::Random, std::vector<double>(kDrawsPerRandom, 0.0)); },
        [](const PickerState& s) {
            // Zero always draws level 0, so every box ends black and the sliders at 0, 0, 0.
            for (int k = 0; k < kBoxCount; ++k)
                EXPECT_EQ(s.box[k], 0);
            ExpectSliders(s, 0, 0, 0);
        }},
};

} // namespace

// The invariants are checked after every scenario too, so a scenario that leaves a state the
// checker rejects fails even when its own expectations pass.
TEST(Model, FollowsTheWorkedExamples)
{
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        Model model;
        scenario.act(model);
        scenario.expect(model.picker());
        EXPECT_EQ(BrokenInvariants(model.picker()), std::vector<std::string>());
    }
}

TEST(Model, EncodesAsTheRulesSay)
{
    // 26367 is 0x66FF, the value traced in the FF6600 scenario.
    EXPECT_EQ(ColourOf({{5, 2, 0}}), 26367);
    EXPECT_EQ(HexOf({{5, 2, 0}}), "FF6600");
    EXPECT_EQ(ColourOf({{0, 0, 5}}), 0xFF0000);
    EXPECT_EQ(LevelsOf(26367), (Levels {{5, 2, 0}}));
    EXPECT_EQ(LevelsOf(kRef), Levels {});
    // One past the 24-bit range reads as all zero levels, the same as the reference.
    EXPECT_EQ(LevelsOf(0x1000000), Levels {});
    const std::pair<int, int> bytes[]
        = {{25, 0}, {26, 1}, {127, 2}, {128, 3}, {192, 4}, {229, 4}, {230, 5}, {255, 5}};
    for (const auto& [byte, level] : bytes)
        EXPECT_EQ(LevelsOf(byte).at[kRed], level) << byte;
    EXPECT_EQ(LevelDrawn(0.0), 0);
    // The largest double below 1 still draws 5, so no value of the source reaches a sixth level.
    EXPECT_EQ(LevelDrawn(std::nextafter(1.0, 0.0)), 5);
    EXPECT_EQ(LevelDrawn(std::nextafter(0.5, 0.0)), 2);
}

// Whatever events it meets, the model itself keeps the invariants: a model
// that broke them could not judge a window that keeps them. The events of a
// real display come in too, Exit among them, after which the user starts
// the program again.
TEST(Model, KeepsTheInvariantsUnderRandomEvents)
{
    // Both generator modes run from fixed seeds, 7 for the events and 11 for the draws.
    for (const bool realDisplay : {false, true}) {
        SCOPED_TRACE(realDisplay ? "with the events of a real display" : "offscreen");
        Generator generator(7, realDisplay);
        DrawSource source(11);
        Model model;
        for (int step = 0; step < 20000; ++step) {
            if (model.ended())
                model = Model();
            const Event event = generator.next(model);
            if (!Applicable(event, model))
                continue;
            std::vector<double> draws;
            // Each Random command the event triggers takes its own kDrawsPerRandom values from the
            // source, in order.
            for (int i = 0; i < RandomCommands(event, model) * kDrawsPerRandom; ++i)
                draws.push_back(source.next());
            Apply(event, model, draws);
            const auto broken = BrokenInvariants(model.picker());
            ASSERT_TRUE(broken.empty()) << "after " << Describe(event) << ": " << broken.front();
            // Only focus on a hex code may sit outside the tab stops.
            if (model.focus() != kFocusOnHexCode) {
                ASSERT_GE(model.focus(), 0);
                ASSERT_LT(model.focus(), kTabStops);
            }
        }
    }
}

// On a real display a run of a few thousand events meets every kind of
// owner, paste and size that the X11 run is there for; offscreen, where
// none of them can be played, it meets none.
TEST(Generator, MixesInTheEventsOfARealDisplay)
{
    for (const bool realDisplay : {false, true}) {
        SCOPED_TRACE(realDisplay ? "with the events of a real display" : "offscreen");
        Generator generator(5, realDisplay);
        Model model;
        std::set<std::string> met;
        // Each category an applied event falls into is recorded by name in met.
        for (int step = 0; step < 4000; ++step) {
            if (model.ended()) {
                met.insert("Exit");
                model = Model();
            }
            const Event e = generator.next(model);
            if (!Applicable(e, model))
                continue;
            if (e.action == Action::Own)
                met.insert("owner " + std::to_string(static_cast<int>(e.owner)) + " of selection "
                    + std::to_string(static_cast<int>(e.selection)));
            if (e.action == Action::Own && e.offered > 0)
                met.insert("odd type");
            if (e.action == Action::Paste && e.text.empty())
                met.insert("paste what is there");
            if (e.action == Action::Paste || (e.action == Action::Own && e.owner == Owner::Silent))
                met.insert("paste by " + std::to_string(static_cast<int>(e.via)));
            if (e.action == Action::Click && e.button == Button::Middle && e.target == Target::Box)
                met.insert("middle click in a box");
            if (e.action == Action::TextDrag)
                met.insert(e.target == Target::Box && e.toIndex != e.index ? "drag to another box" : "drag");
            // The text sizes are recorded only at these exact lengths, plus anything of 1 MiB or
            // more.
            if (e.text.size() == 32768)
                met.insert("32 KiB");
            if (e.text.size() == 8192)
                met.insert("8 KiB");
            if (e.text.size() >= 1u << 20)
                met.insert("1 MiB");
            // Draws of 0.5 are enough here, since this test looks only at which events are met.
            Apply(e, model, std::vector<double>(RandomCommands(e, model) * kDrawsPerRandom, 0.5));
        }
        const std::set<std::string> all = {"Exit", "owner 0 of selection 0", "owner 0 of selection 1",
            "owner 1 of selection 0", "owner 1 of selection 1", "owner 2 of selection 0",
            "owner 2 of selection 1", "owner 3 of selection 0", "owner 3 of selection 1", "odd type",
            "paste what is there", "paste by 0", "paste by 1", "paste by 2", "paste by 3",
            "middle click in a box", "drag", "drag to another box", "8 KiB", "32 KiB", "1 MiB"};
        // On a real display every category in all must be met within the 4000 steps.
        if (realDisplay) {
            std::vector<std::string> missing;
            std::set_difference(all.begin(), all.end(), met.begin(), met.end(), std::back_inserter(missing));
            EXPECT_EQ(missing, std::vector<std::string>());
        } else {
            // Offscreen only Ctrl+V with text and the odd middle click.
            met.erase("paste by 0");
            met.erase("middle click in a box");
            // Every other category, Exit included, must stay unmet offscreen.
            EXPECT_EQ(met, std::set<std::string>());
        }
    }
}

// The menu bar's keyboard walks, as Qt 6.4 with the Fusion style takes them
// on a real display: L, R, U, D, E, S and T stand for Left, Right, Up, Down,
// Escape, Space and Return after a lone Alt.
TEST(Menu, WalksAsTheMenuBarDoes)
{
    // A walk that opens no window leaves window at -1; entry and item matter only in the modes
    // that have them.
    struct Walk {
        const char* keys;
        MenuState::Mode mode;
        int entry = 0;
        int item = 0;
        bool exit = false;
        int window = -1;
    };
    using M = MenuState;
    // Each walk starts from the state after a lone Alt, which with no keys leaves the bar on the
    // Exit entry.
    const Walk walks[] = {
        {"", M::Bar, kExitEntry},
        {"D", M::Bar, kExitEntry},
        {"U", M::Bar, kExitEntry},
        {"L", M::Bar, kAdvertsEntry},
        {"E", M::Off},
        {"S", M::Off, 0, 0, true},
        {"T", M::Off, 0, 0, true},
        {"RS", M::Off, 0, 0, false, 0},
        {"RT", M::Off, 0, 0, false, 0},
        {"RRT", M::Open, kAdvertsEntry, 0},
        {"LD", M::Open, kAdvertsEntry, 0},
        {"RRU", M::Open, kAdvertsEntry, 0},
        {"RRDU", M::Open, kAdvertsEntry, 2},
        {"RRDDDD", M::Open, kAdvertsEntry, 0},
        {"RRDDS", M::Open, kAdvertsEntry, 0},
        {"RRDDT", M::Off, 0, 0, false, 2},
        {"RRDE", M::Bar, kAdvertsEntry},
        {"RRDEE", M::Off},
        {"RRDER", M::Bar, kExitEntry},
        {"RRDR", M::Bar, kExitEntry},
        {"RRDDL", M::Bar, kAboutEntry},
        {"RRDLL", M::Bar, kExitEntry},
        {"RRDLR", M::Open, kAdvertsEntry, 0},
        {"RRDRT", M::Off, 0, 0, true},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.keys);
        MenuState state = MenuAfterAlt();
        bool exit = false;
        int window = -1;
        for (const char* key = walk.keys; *key; ++key) {
            // A letter outside LRUDEST would press Home; none of the walks below uses one.
            const Key pressed = std::string("LRUDEST").find(*key) == std::string::npos ? Key::Home
                : *key == 'L'                                                          ? Key::Left
                : *key == 'R'                                                          ? Key::Right
                : *key == 'U'                                                          ? Key::Up
                : *key == 'D'                                                          ? Key::Down
                : *key == 'E'                                                          ? Key::Escape
                : *key == 'S'                                                          ? Key::Space
                                                                                       : Key::Return;
            const MenuStep step = MenuAfterKey(state, pressed);
            state = step.state;
            // exit stays true once any step requests it, and window keeps the last window opened.
            exit = exit || step.exit;
            window = step.window >= 0 ? step.window : window;
        }
        EXPECT_EQ(state.mode, walk.mode);
        // The entry is compared only while the bar is active, and the item only while a menu is
        // open.
        if (walk.mode != M::Off) {
            EXPECT_EQ(state.entry, walk.entry);
        }
        if (walk.mode == M::Open) {
            EXPECT_EQ(state.item, walk.item);
        }
        EXPECT_EQ(exit, walk.exit);
        EXPECT_EQ(window, walk.window);
    }
}

TEST(Shrink, FindsTheTwoEventsThatFailTogether)
{
    std::vector<int> events;
    // The thousand events cycle through 0 to 49, so many 3s come before many 7s.
    for (int i = 0; i < 1000; ++i)
        events.push_back(i % 50);
    // Fails once a 3 comes anywhere before a 7.
    const std::function<bool(const std::vector<int>&)> fails = [](const std::vector<int>& sequence) {
        bool seenThree = false;
        for (const int e : sequence) {
            seenThree = seenThree || e == 3;
            if (seenThree && e == 7)
                return true;
        }
        return false;
    };
    // Only one 3 followed by one 7 still fails, so that pair is the smallest failing sequence.
    EXPECT_EQ(Shrink(events, fails), (std::vector<int> {3, 7}));
}
