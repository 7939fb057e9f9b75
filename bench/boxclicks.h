#pragma once

// What the paste and text box benchmarks share: their start and options,
// their texts, finding a box, and the median time of clicks that recolour a
// box, each with the repaint it causes.
#include "mainwindow.h"
#include "textbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace bench {

// Offscreen unless QT_QPA_PLATFORM names a platform; before the application
// object is made.
inline void PreferOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The text after "--name=" in the program's arguments, or nothing.
inline std::optional<QString> Option(const char* name)
{
    const QString prefix = QStringLiteral("--%1=").arg(QLatin1String(name));
    for (const QString& arg : QCoreApplication::arguments().mid(1)) {
        if (arg.startsWith(prefix))
            return arg.mid(prefix.size());
    }
    return std::nullopt;
}

// A repeat count given as --name=N, at least 1.
inline int CountOption(const char* name, int fallback)
{
    const std::optional<QString> value = Option(name);
    return value ? std::max(1, value->toInt()) : fallback;
}

// Sizes given as --name=A,B,C.
template<class Number> QList<Number> SizesOption(const char* name, const QList<Number>& fallback)
{
    const std::optional<QString> value = Option(name);
    if (!value)
        return fallback;
    QList<Number> sizes;
    for (const QString& size : value->split(QLatin1Char(',')))
        sizes.append(static_cast<Number>(size.toLongLong()));
    return sizes;
}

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
