#pragma once

#include "infoforms.h"
#include "infowindow.h"

#include <QPointer>

#include <array>

namespace ui {

// The About window and the advert windows, as design::InfoWindow numbers them.
using design::InfoWindowId;

// Opens the About and advert windows: each is built when first asked for and
// shown without blocking and without an owner, one copy at most. A window
// the user closes is deleted, and the next request builds it afresh. The
// opener must outlive the event loop (and go before the application
// object), since the windows stay open when the main window closes.
class InfoWindowOpener {
public:
    InfoWindowOpener() = default;
    ~InfoWindowOpener(); // deletes any window still open
    InfoWindowOpener(const InfoWindowOpener&) = delete;
    InfoWindowOpener& operator=(const InfoWindowOpener&) = delete;

    // Builds and shows the window, or brings back the copy already open.
    void show(InfoWindowId which);
    // The open copy, or nullptr.
    InfoWindow* window(InfoWindowId which) const;

private:
    std::array<QPointer<InfoWindow>, design::kInfoWindowCount> m_windows;
};

} // namespace ui
