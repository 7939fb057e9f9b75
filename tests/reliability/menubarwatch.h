#pragma once

// What the menu bar last heard of the pointer, the keyboard and its window,
// kept so that a menu check that fails can tell what moved the bar: a late
// crossing or motion from the window system looks different there from the
// player's own events.

#include <QObject>

#include <deque>
#include <string>

class QWidget;

namespace reliability {

class MenuBarWatch final : public QObject {
public:
    explicit MenuBarWatch(QWidget* bar);

    // The events heard, oldest first, and where the pointer is now.
    std::string recent() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::deque<std::string> m_heard;
};

} // namespace reliability
