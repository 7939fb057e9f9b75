#include "colourcode.h"

#include <cmath>
#include <cstdio>

namespace picker {

void LevelTextTable::Fill()
{
    static constexpr const char* kTexts[kLevelCount] = {"00", "33", "66", "99", "CC", "FF"};
    for (Level level = 0; level < kLevelCount; ++level)
        m_texts[static_cast<std::size_t>(level)] = kTexts[level];
}

ColourValue ComposeColour(Level red, Level green, Level blue)
{
    // Each byte is 0x33 times its level; blue is the high byte.
    return 0x33 * (blue << 16 | green << 8 | red);
}

HexCode ComposeHexCode(const LevelTextTable& LevelText, Level red, Level green, Level blue)
{
    return LevelText(red) + LevelText(green) + LevelText(blue);
}

HexCode HexCodeOf(ColourValue colour)
{
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<unsigned>(GetRGB(colour, 1)) & 0xFF,
        static_cast<unsigned>(GetRGB(colour, 2)) & 0xFF, static_cast<unsigned>(GetRGB(colour, 3)) & 0xFF);
    return text;
}

std::int32_t GetRGB(ColourValue RGBval, std::int16_t Portion)
{
    if (Portion > 0 && Portion < 4 && RGBval > -1 && RGBval < 0x1000000)
        return (RGBval >> (8 * (Portion - 1))) & 0xFF;
    return -1;
}

Level LevelOfChannel(std::int32_t x)
{
    return static_cast<Level>(std::lround(x / 51.0));
}

} // namespace picker
