#pragma once

#include "form.h"

#include <QRect>

namespace ui {

// Places and sizes are given in twips (see design/form.h); Qt's own scaling
// takes care of denser screens.
inline constexpr int kTwipsPerPixel = design::kTwipsPerPixel;

constexpr int Px(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

} // namespace ui
