#pragma once

// What the menu bar last heard of the pointer, the keyboard and its window,
// kept so that a menu check that fails can tell what moved the bar: a late
// crossing or motion from the window system looks different there from the
// player's own events. On X11 the focus changes the server sends the
// program's windows are kept among them, as they are read.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <deque>
#include <string>

class QWidget;

namespace reliability {

class MenuBarWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit MenuBarWatch(QWidget* bar);
    ~MenuBarWatch() override;

    // The events heard, oldest first, and where the pointer is now.
    std::string recent() const;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep(std::string heard);

    QWidget* m_bar;
    std::deque<std::string> m_heard;
};

} // namespace reliability
