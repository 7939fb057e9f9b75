#pragma once

// The most a colour box keeps of what is pasted or typed into it, in
// characters (UTF-16 code units); of a longer paste the start lands, exactly
// as it was, up to the limit. Both of Qt's editors lay a paragraph out whole:
// the one-line editor at every repaint, and each recolour repaints the box;
// the several-line editor at every change to it, so a key typed into a
// paragraph of 64 Ki characters of mixed scripts took 35 ms, and of 1 Mi over
// a second. A several-line editor lays out only the paragraphs that show, so
// a several-line box holds many paragraphs, each as long as a one-line box;
// a paste of a hundred megabytes held the window for half a minute and took
// gigabytes. A one-line box shows about 15 characters. The browser
// edition's boxes keep the same.

namespace design {

inline constexpr int kOneLineTextLimit = 8192;
inline constexpr int kParagraphTextLimit = kOneLineTextLimit;
inline constexpr int kSeveralLineTextLimit = 1 << 20;

} // namespace design
