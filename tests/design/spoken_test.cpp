// The words a screen reader is given beyond the controls' names, the same on
// the desktop and in the browser.
#include "spoken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace spoken = design::spoken;

TEST(SpokenTest, DescriptionsAndLevels)
{
    EXPECT_EQ(spoken::Described("00FF66", false), "00FF66");
    EXPECT_EQ(spoken::Described("00FF66", true), "00FF66, selected");
    EXPECT_EQ(spoken::Level("CC"), "Level CC");
    EXPECT_EQ(spoken::Selection("Colour box 6", "FFFFFF"), "Colour box 6 selected, FFFFFF.");
}

struct CommandRow {
    const char* what;
    std::vector<std::string> codes;
    int selected;
    const char* said;
};

void PrintTo(const CommandRow& row, std::ostream* out)
{
    *out << row.what;
}

class CommandResultTest : public testing::TestWithParam<CommandRow> { };

TEST_P(CommandResultTest, SaysTheGridInFewWords)
{
    const CommandRow& row = GetParam();
    const std::string name = row.selected < 0 ? "" : "Colour box " + std::to_string(row.selected + 1);
    EXPECT_EQ(spoken::CommandResult(row.codes, row.selected, name), row.said);
}

// One colour needs no repeating for the selected box; two are named in the
// order the boxes first show them; more are too many to say.
INSTANTIATE_TEST_SUITE_P(Rows, CommandResultTest,
    testing::Values(CommandRow {"one colour", std::vector<std::string>(9, "CCCCCC"), 5,
                        "All boxes CCCCCC. Colour box 6 selected."},
        CommandRow {"two colours",
            {"000000", "FFFFFF", "000000", "FFFFFF", "000000", "FFFFFF", "000000", "FFFFFF", "000000"}, 8,
            "Boxes 000000 and FFFFFF. Colour box 9 selected, 000000."},
        CommandRow {"many colours",
            {"FF9900", "3399FF", "FF00FF", "FF66CC", "0066FF", "CCFF99", "00FFFF", "669933", "669933"}, 8,
            "Boxes recoloured. Colour box 9 selected, 669933."},
        CommandRow {"no box selected", std::vector<std::string>(9, "FFFFFF"), -1, "All boxes FFFFFF."}),
    [](const testing::TestParamInfo<CommandRow>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
