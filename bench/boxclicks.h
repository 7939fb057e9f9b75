#pragma once

// What the paste and text box benchmarks share: the median time of clicks
// that recolour a box, each with the repaint it causes.
#include "mainwindow.h"
#include "textbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace bench {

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
        window.Text1_Click(other);
        box.setBackColour(i % 2 ? 0x336699 : 0xCC9933);
        QCoreApplication::processEvents();
        clock.start();
        window.Text1_Click(box.index());
        QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return Median(times);
}

} // namespace bench
