#include "infowindow.h"

#include "fonts.h"
#include "formbuilder.h"
#include "systemcolours.h"

#include <QPalette>

namespace ui {

InfoWindow::InfoWindow(const design::Window& design)
{
    setObjectName(ToQString(design.name));
    setWindowTitle(ToQString(design.caption));
    setFont(UiFont(design.fontPoints));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ResolveColour(design.back));
    setPalette(palette);
    setAutoFillBackground(true);
    const design::Rect client = design::Pixels(design::ClientArea(design));
    resize(client.width, client.height);

    for (const BuiltControl& control : BuildControls(design, this)) {
        // Clicks fall through to the background.
        control.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

} // namespace ui
