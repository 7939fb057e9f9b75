#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

namespace ui {

enum class InfoWindow { About, Advert1, Advert2, Advert3 }; // Form3, Form5, Form4, Form2

// The About and advert windows: each created when first asked for, shown
// without blocking and without an owner, one copy at most. A window the user
// closes is deleted, and the next request builds it afresh. The owner must
// outlive the event loop (and go before the application object), since the
// windows stay open when the main window closes.
class InfoWindows {
public:
    InfoWindows() = default;
    ~InfoWindows(); // deletes any window still open
    InfoWindows(const InfoWindows&) = delete;
    InfoWindows& operator=(const InfoWindows&) = delete;

    void show(InfoWindow which); // create on first use; show modeless, no owner; one copy at most
    QWidget* window(InfoWindow which) const; // the open instance, or nullptr

private:
    std::array<QPointer<QWidget>, 4> m_windows;
};

} // namespace ui
