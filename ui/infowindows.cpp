#include "infowindows.h"

#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"

namespace ui {

namespace {

QWidget* Create(InfoWindow which)
{
    switch (which) {
    case InfoWindow::About:
        return new Form3;
    case InfoWindow::Advert1:
        return new Form5;
    case InfoWindow::Advert2:
        return new Form4;
    case InfoWindow::Advert3:
        return new Form2;
    }
    return nullptr;
}

std::size_t Slot(InfoWindow which)
{
    return static_cast<std::size_t>(which);
}

} // namespace

InfoWindows::~InfoWindows()
{
    for (QPointer<QWidget>& window : m_windows)
        delete window.data();
}

void InfoWindows::show(InfoWindow which)
{
    QPointer<QWidget>& window = m_windows.at(Slot(which));
    if (window && window->isVisible()) {
        // Already open: no copy, but bring it back to the user.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
        return;
    }
    // A window that is not visible has been closed: it is on its way out
    // (deleted on close), and the new one starts from its design.
    if (window)
        window->deleteLater();
    window = Create(which);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

QWidget* InfoWindows::window(InfoWindow which) const
{
    QWidget* window = m_windows.at(Slot(which));
    return window && window->isVisible() ? window : nullptr;
}

} // namespace ui
