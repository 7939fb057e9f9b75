/*
 * Shared set-up helpers for the information windows. One gives a top-level widget its name,
 * caption, font, pale-yellow background and a size converted from twips. The other adds a named,
 * placed label that lets mouse clicks pass through.
 */
#include "infoparts.h"

#include "fonts.h"
#include "label.h"
#include "systemcolours.h"
#include "twips.h"

#include <QPalette>
#include <QWidget>

namespace ui {

void SetUpInfoWindow(QWidget* window, const QString& name, const QString& caption, int widthTwips,
    int heightTwips, double fontPoints)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setFont(UiFont(fontPoints));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ResolveColour(kPaleYellow));
    window->setPalette(palette);
    // Without auto-fill, the palette's Window colour would not be painted behind the controls.
    window->setAutoFillBackground(true);
    window->resize(Px(widthTwips), Px(heightTwips));
}

Label* AddLabel(QWidget* parent, const QString& name, QRect place, const QString& text)
{
    auto* label = new Label(-1, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setText(text);
    // These windows only show things: clicks fall through to the background.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace ui
