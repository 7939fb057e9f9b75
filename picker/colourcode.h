#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace picker {

// A colour as the toolkit stores it: 0x00BBGGRR, or with the top bit set a
// reference to a desktop system colour whose index is the low byte.
using ColourValue = std::int32_t;

// One channel's level, 0 to 5, standing for the intensity 51 x level.
using Level = int;

// Six upper-case hex digits, RRGGBB.
using HexCode = std::string;

inline constexpr ColourValue kWhite = 0xFFFFFF;
inline constexpr ColourValue kBlack = 0;
inline constexpr ColourValue kGrey = 0xCCCCCC;
inline constexpr ColourValue kHighlightGrey = 0xCCCCCC;
inline constexpr std::int32_t kSystemColourFlag = INT32_MIN;
// A reference to the system's window-frame colour, black in the standard scheme.
inline constexpr ColourValue kWindowFrameColour = kSystemColourFlag | 6;

inline constexpr Level kLevelCount = 6;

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
HexCode ComposeHexCode(const LevelTextTable& LevelText, Level red, Level green, Level blue);
// The hex code that spells an RGB colour (not a system-colour reference).
HexCode HexCodeOf(ColourValue colour);

// One channel's byte (Portion 1 red, 2 green, 3 blue), or -1 when the colour is
// a system-colour reference or Portion is out of range.
std::int32_t GetRGB(ColourValue RGBval, std::int16_t Portion);

// The level nearest to x / 51; -1 (what GetRGB gives for a reference) is level 0.
Level LevelOfChannel(std::int32_t x);

} // namespace picker
