#pragma once

#include <QRect>

namespace ui {

// Places and sizes are given in twips, 1440 to the inch; at 96 dpi a logical
// pixel is 15 of them, and Qt's own scaling takes care of denser screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

} // namespace ui
