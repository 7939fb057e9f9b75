#pragma once

#include <QString>

namespace ui {

// The three advertised books, in the order of the Adverts menu. A title is
// both the menu entry's caption and the caption of the window it opens.
inline constexpr int kBookCount = 3;
QString BookTitle(int book);

} // namespace ui
