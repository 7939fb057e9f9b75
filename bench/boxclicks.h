#pragma once

// What the paste and text box benchmarks share: their texts, finding a box,
// and the median time of clicks that recolour a box, each with the repaint
// it causes.
#include "mainwindow.h"
#include "textbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <vector>

namespace bench {

// piece repeated up to length characters, a surrogate pair never cut in two.
inline QString Repeated(const QString& piece, qsizetype length)
{
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

// The window's colour box of that index, or null.
inline ui::TextBox* Box(ui::MainWindow& window, int index)
{
    for (auto* box : window.findChildren<ui::TextBox*>(QStringLiteral("Text1")))
        if (box->index() == index)
            return box;
    return nullptr;
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Clicks box's index after other's, their colours made to differ in every
// channel first (off the clock): each click moves all three sliders and so
// recolours the box three times. Milliseconds, the median of the clicks.
inline double MedianRecolourClickMs(ui::MainWindow& window, ui::TextBox& box, int other, int clicks)
{
    QElapsedTimer clock;
    std::vector<double> times;
    for (int i = 0; i < clicks; ++i) {
        window.boxClicked(other);
        box.setBackColour(i % 2 ? 0x336699 : 0xCC9933);
        QCoreApplication::processEvents();
        clock.start();
        window.boxClicked(box.index());
        QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return Median(times);
}

} // namespace bench
