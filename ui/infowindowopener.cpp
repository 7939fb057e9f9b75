#include "infowindowopener.h"

#include "infoforms.h"

namespace ui {

namespace {

std::size_t Slot(InfoWindowId which)
{
    return static_cast<std::size_t>(which);
}

} // namespace

InfoWindowOpener::~InfoWindowOpener()
{
    for (QPointer<InfoWindow>& window : m_windows)
        delete window.data();
}

void InfoWindowOpener::show(InfoWindowId which)
{
    QPointer<InfoWindow>& window = m_windows.at(Slot(which));
    if (window && window->isVisible()) {
        // Already open: no copy, but bring it back to the user.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
        return;
    }
    // A window that is not visible has been closed and is on its way out
    // (deleted on close); the new one starts as it was first built.
    if (window)
        window->deleteLater();
    window = new InfoWindow(design::InfoWindow(which));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

InfoWindow* InfoWindowOpener::window(InfoWindowId which) const
{
    InfoWindow* window = m_windows.at(Slot(which));
    return window && window->isVisible() ? window : nullptr;
}

} // namespace ui
