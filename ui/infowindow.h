#pragma once

#include "colourcode.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace ui {

class Label;

// The pale yellow behind the About and advert windows and the About window's
// frames, and the deeper yellow of the advert footers.
inline constexpr picker::ColourValue kPaleYellow = 0x00C0FFFF;
inline constexpr picker::ColourValue kDeepYellow = 0x0080FFFF;

// What the About window and the advert windows share: a top-level window of
// its own, owned by no other, with a fixed client size on a pale-yellow
// background. Its controls stand at fixed places, are never re-laid, and
// take neither the keyboard focus nor the mouse: these windows only show
// things.
class InfoWindow : public QWidget {
protected:
    // The client size is in twips; the font is the one its controls take
    // unless they name their own.
    InfoWindow(
        const QString& name, const QString& caption, int widthTwips, int heightTwips, double fontPoints);

    // A transparent, left-aligned label at its place (see TwipsRect). It
    // takes its container's font; give it its own with setFont.
    static Label* addLabel(QWidget* parent, const QString& name, QRect place, const QString& text);
};

} // namespace ui
