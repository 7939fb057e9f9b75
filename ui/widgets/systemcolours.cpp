#include "systemcolours.h"

#include <array>

namespace ui {

namespace {

// The standard desktop scheme, by system-colour index (scroll bar, desktop,
// active caption, ..., info background).
constexpr std::array<QRgb, 25> kStandardScheme = {
    0xC0C0C0,
    0x008080,
    0x000080,
    0x808080,
    0xC0C0C0,
    0xFFFFFF,
    0x000000,
    0x000000,
    0x000000,
    0xFFFFFF,
    0xC0C0C0,
    0xC0C0C0,
    0x808080,
    0x000080,
    0xFFFFFF,
    0xC0C0C0,
    0x808080,
    0x808080,
    0x000000,
    0xC0C0C0,
    0xFFFFFF,
    0x000000,
    0xDFDFDF,
    0x000000,
    0xFFFFE1,
};

} // namespace

QColor ResolveColour(picker::ColourValue colour)
{
    if (picker::IsSystemColour(colour)) {
        const auto index = static_cast<std::size_t>(colour & 0xFF);
        return index < kStandardScheme.size() ? QColor(kStandardScheme[index]) : QColor(Qt::black);
    }
    // 0x00BBGGRR: red in the low byte.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace ui
