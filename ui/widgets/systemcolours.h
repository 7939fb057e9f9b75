#pragma once

#include "colourcode.h"

#include <QColor>

namespace ui {

// The colour to paint for a ColourValue: an RGB value as it stands, a
// system-colour reference in the standard scheme's colour for that role.
QColor ResolveColour(picker::ColourValue colour);

inline const QColor kStandardText = Qt::black;

} // namespace ui
