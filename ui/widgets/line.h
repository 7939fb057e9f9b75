#pragma once

#include <QPainter>
#include <QWidget>

namespace ui {

// A one-pixel solid segment between two points of its container, in the
// standard scheme's window-text colour.
class Line : public QWidget {
    Q_OBJECT

public:
    Line(QPoint from, QPoint to, QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setGeometry(QRect(from, to).normalized()); // both end points included
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

} // namespace ui
