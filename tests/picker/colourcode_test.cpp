/*
 * Tests the colour encoding: colours and hex codes composed from levels, channels read back
 * through GetRGB and LevelOfChannel, system-colour references, and the default random source's
 * repeatable sequence.
 */
#include "colourcode.h"
#include "randomsource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace picker;

namespace {

LevelTextTable FilledTable()
{
    LevelTextTable table;
    table.Fill();
    return table;
}

// With six levels each intensity is exactly 51 × level, so level 4 prints as CC and level 5 as FF.
std::string ExpectedHex(int red, int green, int blue)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", 51 * red, 51 * green, 51 * blue);
    return text;
}

} // namespace

TEST(LevelText, IsEmptyUntilFilledThenHoldsTheSixLevelTexts)
{
    LevelTextTable table;
    EXPECT_FALSE(table.isFilled());
    table.Fill();
    const char* expected[] = {"00", "33", "66", "99", "CC", "FF"};
    for (Level level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(table(level), expected[level]);
}

TEST(Encoding, EveryWebSafeColourRoundTripsThroughColourHexCodeAndLevels)
{
    const LevelTextTable text = FilledTable();
    std::set<ColourValue> seen;
    for (Level red = 0; red < kLevelCount; ++red) {
        for (Level green = 0; green < kLevelCount; ++green) {
            for (Level blue = 0; blue < kLevelCount; ++blue) {
                const ColourValue colour = ComposeColour(red, green, blue);
                SCOPED_TRACE(ExpectedHex(red, green, blue));
                // Blue sits in the high byte, so levels 0, 2, 5 give 65536 × 255 + 256 × 102 =
                // 16737792.
                EXPECT_EQ(colour, 65536 * 51 * blue + 256 * 51 * green + 51 * red);
                // A composed colour never has the top bit set, so it is never taken for a
                // system-colour reference.
                EXPECT_GE(colour, 0);
                EXPECT_EQ(ComposeHexCode(text, red, green, blue), ExpectedHex(red, green, blue));
                EXPECT_EQ(HexCodeOf(colour), ExpectedHex(red, green, blue));
                EXPECT_EQ(LevelOfChannel(GetRGB(colour, 1)), red);
                EXPECT_EQ(LevelOfChannel(GetRGB(colour, 2)), green);
                EXPECT_EQ(LevelOfChannel(GetRGB(colour, 3)), blue);
                seen.insert(colour);
            }
        }
    }
    // 6 × 6 × 6 distinct colours, so no two level triples collide.
    EXPECT_EQ(seen.size(), 216u);
}

TEST(Encoding, ComposesTheDocumentedColours)
{
    const LevelTextTable text = FilledTable();
    struct Row {
        Level red, green, blue;
        ColourValue colour;
        const char* hex;
    };
    // For example, 5, 2, 0 is 255 + 256 × 102 = 26367, with the hex code FF6600.
    const Row rows[] = {
        {0, 0, 0, 0, "000000"},
        {5, 5, 5, 16777215, "FFFFFF"},
        {4, 4, 4, 13421772, "CCCCCC"},
        {5, 0, 0, 255, "FF0000"},
        {0, 0, 5, 16711680, "0000FF"},
        {0, 5, 0, 65280, "00FF00"},
        {5, 5, 0, 65535, "FFFF00"},
        {0, 3, 0, 39168, "009900"},
        {5, 2, 0, 26367, "FF6600"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hex);
        EXPECT_EQ(ComposeColour(row.red, row.green, row.blue), row.colour);
        EXPECT_EQ(ComposeHexCode(text, row.red, row.green, row.blue), row.hex);
    }
}

TEST(Encoding, GetRGBTakesOneByteOrAnswersMinusOneOutsideItsRange)
{
    struct Row {
        ColourValue colour;
        std::int16_t portion;
        std::int32_t expected;
    };
    // Any colour above 0xFFFFFF or below zero, and any portion outside 1 to 3, answers -1; 26367
    // with portion 2 gives its green byte, 102.
    const Row rows[] = {
        {26367, 1, 255},
        {26367, 2, 102},
        {26367, 3, 0},
        {16777215, 3, 255},
        {0, 2, 0},
        {0xABCDEF, 1, 0xEF},
        {0xABCDEF, 3, 0xAB},
        {16777216, 1, -1},
        {-1, 1, -1},
        {26367, 0, -1},
        {26367, 4, -1},
        {26367, -1, -1},
        {INT32_MIN, 1, -1},
        {INT32_MAX, 2, -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GetRGB(row.colour, row.portion), row.expected) << row.colour << " portion " << row.portion;
    for (std::int16_t portion = -2; portion < 6; ++portion)
        EXPECT_EQ(GetRGB(kWindowFrameColour, portion), -1);
}

TEST(Encoding, LevelOfChannelCoversGetRGBsWholeRange)
{
    // Upper bounds of each level's band of byte values.
    const int bandEnd[kLevelCount] = {25, 76, 127, 178, 229, 255};
    EXPECT_EQ(LevelOfChannel(-1), 0);
    Level level = 0;
    // Each band ends halfway between two intensities (25 lies just below 25.5, between 0 and 51),
    // so the level steps up once the byte passes its band's end.
    for (int x = 0; x <= 255; ++x) {
        if (x > bandEnd[level])
            ++level;
        EXPECT_EQ(LevelOfChannel(x), level) << "byte " << x;
    }
}

TEST(Encoding, SystemColourReferenceReadsAsBlack)
{
    EXPECT_TRUE(IsSystemColour(kWindowFrameColour));
    // The flag INT32_MIN plus the index 6.
    EXPECT_EQ(kWindowFrameColour, -2147483642);
    // Every portion gives -1 for a reference, and LevelOfChannel reads -1 as level 0.
    for (std::int16_t portion = 1; portion <= 3; ++portion)
        EXPECT_EQ(LevelOfChannel(GetRGB(kWindowFrameColour, portion)), 0);
}

TEST(RandomSource, GivesTheSameUnitIntervalSequenceOnEveryRun)
{
    DefaultRandomSource first;
    // Two default-constructed sources share the engine's fixed seed, so equal values show that the
    // sequence does not vary between runs.
    DefaultRandomSource second;
    for (int i = 0; i < 10000; ++i) {
        const double value = first.next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        ASSERT_EQ(value, second.next());
    }
}
