#pragma once

// WCAG's contrast ratio of two colours given as 8-bit channels, for the
// tests that hold text and focus rings to the 4.5:1 and 3:1 of AA.

#include <algorithm>
#include <cmath>

namespace testsupport {

struct Rgb {
    int red, green, blue;
};

inline double RelativeLuminance(Rgb colour)
{
    const auto linear = [](int byte) {
        const double c = byte / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

inline double ContrastRatio(Rgb a, Rgb b)
{
    const auto [dark, light] = std::minmax({RelativeLuminance(a), RelativeLuminance(b)}); // by value: the pair form would refer to temporaries
    return (light + 0.05) / (dark + 0.05);
}

} // namespace testsupport
