#include "colourcode.h"

#include <cmath>
#include <cstdio>

namespace picker {

void LevelTextTable::Fill()
{
    // Each text is its level's intensity in two upper-case hex digits.
    for (Level level = 0; level < kLevelCount; ++level) {
        char text[3];
        std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(Intensity(level)));
        m_texts[static_cast<std::size_t>(level)] = text;
    }
}

ColourValue ComposeColour(Level red, Level green, Level blue)
{
    // Blue is the high byte.
    return Intensity(blue) << 16 | Intensity(green) << 8 | Intensity(red);
}

HexCode ComposeHexCode(const LevelTextTable& levelText, Level red, Level green, Level blue)
{
    return levelText(red) + levelText(green) + levelText(blue);
}

HexCode HexCodeOf(ColourValue colour)
{
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<unsigned>(GetRGB(colour, 1)) & 0xFF,
        static_cast<unsigned>(GetRGB(colour, 2)) & 0xFF, static_cast<unsigned>(GetRGB(colour, 3)) & 0xFF);
    return text;
}

std::int32_t GetRGB(ColourValue colour, std::int16_t portion)
{
    if (portion > 0 && portion < 4 && colour > -1 && colour < 0x1000000)
        return (colour >> (8 * (portion - 1))) & 0xFF;
    return -1;
}

Level LevelOfChannel(std::int32_t x)
{
    // No ties: 255 is odd, so x's share never lies halfway between two levels.
    return static_cast<Level>(std::lround(x * (kLevelCount - 1) / 255.0));
}

} // namespace picker
