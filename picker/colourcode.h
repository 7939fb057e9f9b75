#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace picker {

// A colour as the toolkit stores it: 0x00BBGGRR, or with the top bit set a
// reference to a desktop system colour whose index is the low byte.
using ColourValue = std::int32_t;

// One channel's level, 0 to kLevelCount - 1, standing for an intensity
// spread evenly from 0 to 255.
using Level = int;

// Six upper-case hex digits, RRGGBB.
using HexCode = std::string;

// The number of levels a channel takes: every slider's positions, the level
// texts and the picker's arithmetic follow from it.
inline constexpr Level kLevelCount = 6;

// A level's intensity, the nearest whole number to 255 x level / (kLevelCount - 1).
constexpr int Intensity(Level level)
{
    return (2 * 255 * level + (kLevelCount - 1)) / (2 * (kLevelCount - 1));
}

// Whether each byte of an RGB colour is the intensity of a level.
constexpr bool OnLevels(ColourValue colour)
{
    for (const int shift : {0, 8, 16}) {
        bool found = false;
        for (Level level = 0; level < kLevelCount; ++level)
            found = found || ((colour >> shift) & 0xFF) == Intensity(level);
        if (!found)
            return false;
    }
    return true;
}

inline constexpr ColourValue kWhite = 0xFFFFFF;
inline constexpr ColourValue kBlack = 0;
inline constexpr ColourValue kGrey = 0xCCCCCC;
static_assert(OnLevels(kGrey), "the Grey button's colour is one the sliders can reach");
inline constexpr ColourValue kHighlightGrey = 0xCCCCCC;
inline constexpr std::int32_t kSystemColourFlag = INT32_MIN;
// A reference to the system's window-frame colour, black in the standard scheme.
inline constexpr ColourValue kWindowFrameColour = kSystemColourFlag | 6;

constexpr bool IsSystemColour(ColourValue colour)
{
    return colour < 0;
}

// The level texts "00" to "FF". Empty until filled; the main window fills it
// once at load and it never changes afterwards.
class LevelTextTable {
public:
    void Fill();
    const std::string& operator()(Level level) const { return m_texts.at(static_cast<std::size_t>(level)); }
    bool isFilled() const { return !m_texts[0].empty(); }

private:
    std::array<std::string, kLevelCount> m_texts;
};

ColourValue ComposeColour(Level red, Level green, Level blue);
HexCode ComposeHexCode(const LevelTextTable& levelText, Level red, Level green, Level blue);
// The hex code that spells an RGB colour (not a system-colour reference).
HexCode HexCodeOf(ColourValue colour);

// One channel's byte (portion 1 red, 2 green, 3 blue), or -1 when the colour is
// a system-colour reference or the portion is out of range.
std::int32_t GetRGB(ColourValue colour, std::int16_t portion);

// The level nearest to x's share of 255; -1 (what GetRGB gives for a
// reference) is level 0.
Level LevelOfChannel(std::int32_t x);

} // namespace picker
