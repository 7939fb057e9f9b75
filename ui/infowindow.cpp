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
        // The text of a captioned frame (the About window's sections) is
        // named with the caption before it. Orca reads a dialog as it opens
        // as its labels of three words or more, and skips headings: this way
        // each section is read whole after its heading, "Licence" included.
        const design::Control& part = *control.design;
        if (part.kind != design::Kind::Label || part.container.empty())
            continue;
        const design::Control* frame = design::Find(design.controls, part.container);
        if (!frame->caption.empty()) {
            control.widget->setAccessibleName(QStringLiteral("%1. %2").arg(
                ToQString(frame->caption), QString::fromStdString(part.shownCaption())));
        }
    }
}

} // namespace ui
