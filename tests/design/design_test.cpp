// The windows' design as every front end reads it: the tables must be
// complete and consistent, since nothing else states these facts.
#include "contrast.h"
#include "design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace design;

namespace {

std::vector<const Window*> AllWindows()
{
    std::vector<const Window*> windows = {&kForm1};
    for (int i = 0; i < kInfoWindowCount; ++i)
        windows.push_back(&InfoWindow(i));
    return windows;
}

std::string Tag(const Window& window, const Control& control)
{
    return std::string(window.name) + "/" + std::string(control.name)
        + (control.index < 0 ? "" : "(" + std::to_string(control.index) + ")");
}

} // namespace

// Each control is named once, a control array is indexed from 0 without a
// gap, and a control inside a frame comes after that frame, so a front end
// can build the window in table order.
TEST(DesignTest, NamesIndexesAndContainersHoldTogether)
{
    for (const Window* window : AllWindows()) {
        std::set<std::pair<std::string_view, int>> seen;
        std::set<std::string_view> frames;
        for (const Control& control : window->controls) {
            SCOPED_TRACE(Tag(*window, control));
            EXPECT_TRUE(seen.insert({control.name, control.index}).second) << "named twice";
            if (control.index > 0) {
                EXPECT_TRUE(seen.count({control.name, control.index - 1})) << "gap in the control array";
            }
            if (!control.container.empty()) {
                EXPECT_TRUE(frames.count(control.container)) << "not after a frame of that name";
            }
            if (control.kind == Kind::Frame)
                frames.insert(control.name);
            EXPECT_GT(control.place.width + control.place.height, 0);
            if (control.kind == Kind::Line) {
                EXPECT_TRUE(control.place.width == 0 || control.place.height == 0) << "lines run straight";
            }
            if (control.kind == Kind::Picture) {
                EXPECT_FALSE(control.picture.empty());
                EXPECT_TRUE(control.border);
                EXPECT_FALSE(control.shownAccessibleName().empty());
            }
        }
    }
}

// Tab places run 0 to 31, one control each; lines and pictures have none,
// and the information windows, which never take the focus, none at all.
TEST(DesignTest, TabPlacesAreUniqueAndComplete)
{
    std::vector<int> tabs;
    for (const Control& control : kForm1.controls) {
        const bool takesNone = control.kind == Kind::Line || control.kind == Kind::Picture;
        EXPECT_EQ(control.tab < 0, takesNone) << control.name;
        if (control.tab >= 0)
            tabs.push_back(control.tab);
    }
    std::sort(tabs.begin(), tabs.end());
    for (std::size_t i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(tabs[i], static_cast<int>(i));
    for (int i = 0; i < kInfoWindowCount; ++i) {
        for (const Control& control : InfoWindow(i).controls) {
            EXPECT_EQ(control.tab, -1) << control.name;
            EXPECT_TRUE(control.handler.empty()) << control.name;
        }
    }
}

// The menu opens About and then each advert window in the order of the
// books, every advert entry captioned as its window; Exit alone ends the
// program, and Adverts alone opens a submenu.
TEST(DesignTest, MenuEntriesOpenTheirWindows)
{
    std::vector<int> opened;
    for (const MenuEntry& entry : kMenu) {
        EXPECT_EQ(entry.action == MenuAction::OpenSubmenu, entry.name == "adverts") << entry.name;
        EXPECT_EQ(entry.action == MenuAction::EndProgram, entry.name == "exit") << entry.name;
        EXPECT_EQ(entry.handler.empty(), entry.action == MenuAction::OpenSubmenu) << entry.name;
        if (entry.action == MenuAction::ShowWindow) {
            opened.push_back(static_cast<int>(entry.window));
            if (entry.under == "adverts") {
                EXPECT_EQ(entry.caption, InfoWindow(entry.window).caption);
            }
            EXPECT_EQ(entry.handler, std::string(entry.name) + "_Click");
        }
    }
    std::vector<int> expected;
    for (int i = 0; i < kInfoWindowCount; ++i)
        expected.push_back(i);
    EXPECT_EQ(opened, expected);
    for (int book = 0; book < kBookCount; ++book)
        EXPECT_EQ(kAdverts[static_cast<std::size_t>(book)].window.caption,
            kBooks[static_cast<std::size_t>(book)].title);
}

// One author goes by his full name, two by theirs, three by initials so the
// line fits its box.
TEST(DesignTest, BylinesAndComposedTexts)
{
    EXPECT_EQ(Byline(kBooks[0]), "by Tobias Wrenfield");
    EXPECT_EQ(Byline(kBooks[1]), "by Tobias Wrenfield & Clara Moss");
    EXPECT_EQ(Byline(kBooks[2]), "by T. Wrenfield, R. Castell & J. Emberly");
    EXPECT_EQ(IsbnLine(kBooks[2]), "ISBN 095418663X");
    for (const Window* window : AllWindows()) {
        for (const Control& control : window->controls) {
            if (control.kind == Kind::Label) {
                EXPECT_FALSE(control.shownCaption().empty()) << Tag(*window, control);
            }
        }
    }
}

// Each advert window shows one topic label for each topic of its book.
TEST(DesignTest, EachAdvertShowsEveryTopicOfItsBook)
{
    for (const Advert& advert : kAdverts) {
        int shown = 0;
        for (const Control& control : advert.window.controls) {
            for (std::string_view topic : advert.book->topics)
                shown += !topic.empty() && control.caption == topic;
        }
        EXPECT_EQ(shown, advert.book->topicCount()) << advert.window.name;
    }
}

// Each button runs a grid command of its own: no command is reached twice,
// and a click handler's designer name follows its button's.
TEST(DesignTest, EachButtonRunsACommandOfItsOwn)
{
    std::set<picker::Command> commands;
    for (const Control& control : kForm1.controls) {
        if (control.kind != Kind::Button)
            continue;
        ASSERT_TRUE(control.command.has_value()) << control.name;
        EXPECT_TRUE(commands.insert(*control.command).second) << control.name;
        EXPECT_EQ(control.handler, std::string(control.name) + "_Click");
    }
    EXPECT_EQ(static_cast<int>(commands.size()), kButtonCount);
}

namespace {

// A 0x00BBGGRR colour as its channels.
double Contrast(ColourValue a, ColourValue b)
{
    const auto rgb = [](ColourValue c) { return testsupport::Rgb{static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)}; };
    return testsupport::ContrastRatio(rgb(a), rgb(b));
}

} // namespace

// Every text drawn on a colour that shows a state reads at AA's 4.5:1: the
// highlighted menu entry and title bar, and the hex code of the selected box
// on its first highlight and on the picker's.
TEST(DesignTest, TextOnEveryStateColourReadsAtAA)
{
    const Control& hexCode = *Find(kForm1.controls, "Lblvalues", 0);
    const struct {
        const char* state;
        ColourValue text, back;
    } states[] = {
        {"highlight", kHighlightText, kHighlight},
        {"selected hex code at start", hexCode.text, kStartHighlight},
        {"selected hex code", hexCode.text, picker::kHighlightGrey},
    };
    for (const auto& state : states)
        EXPECT_GE(Contrast(state.text, state.back), 4.5) << state.state;
    // The highlight before, as a check of the arithmetic: 3.69:1.
    EXPECT_NEAR(Contrast(kWhite, 0xC68C30), 3.69, 0.005);
}
