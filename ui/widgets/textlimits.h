#pragma once

// The most a colour box keeps of what is pasted or typed into it, in
// characters (UTF-16 code units); of a longer paste the start lands, exactly
// as it was, up to the limit. Each recolour repaints the box's text, and a
// one-line editor lays its whole line out again every time; a several-line
// editor lays out only what shows, but a paste of a hundred megabytes holds
// the window for half a minute and takes gigabytes. A one-line box shows
// about 15 characters. Plain C++: the browser edition's boxes keep the same.

namespace ui {

inline constexpr int kOneLineTextLimit = 8192;
inline constexpr int kSeveralLineTextLimit = 1 << 20;

} // namespace ui
