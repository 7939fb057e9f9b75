#pragma once

#include "colourcode.h"

#include <QRect>
#include <QString>

class QWidget;

namespace ui {

class Label;

// The building blocks that the About window and the advert windows share.

// The pale yellow behind all four windows and the About window's frames, and
// the deeper yellow of the advert footers.
inline constexpr picker::ColourValue kPaleYellow = 0x00C0FFFF;
inline constexpr picker::ColourValue kDeepYellow = 0x0080FFFF;

// Makes an unowned top-level window: caption, client size (twips), the font
// its controls take unless they name their own, and the pale-yellow
// background. Controls are placed by hand and never re-laid.
void SetUpInfoWindow(QWidget* window, const QString& name, const QString& caption, int widthTwips,
    int heightTwips, double fontPoints);

// A transparent, left-aligned label at its place (see TwipsRect). It takes its
// container's font; give it its own with setFont.
Label* AddLabel(QWidget* parent, const QString& name, QRect place, const QString& text);

} // namespace ui
