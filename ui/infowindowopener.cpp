#include "infowindowopener.h"

#include "aboutwindow.h"
#include "advertwindow.h"

namespace ui {

namespace {

InfoWindow* Create(InfoWindowId which)
{
    if (which == InfoWindowId::About)
        return new AboutWindow;
    return new AdvertWindow(static_cast<int>(which) - static_cast<int>(InfoWindowId::Advert1));
}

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
    window = Create(which);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

InfoWindow* InfoWindowOpener::window(InfoWindowId which) const
{
    InfoWindow* window = m_windows.at(Slot(which));
    return window && window->isVisible() ? window : nullptr;
}

} // namespace ui
