#include "infowindow.h"

#include "fonts.h"
#include "label.h"
#include "systemcolours.h"
#include "twips.h"

#include <QPalette>

namespace ui {

InfoWindow::InfoWindow(
    const QString& name, const QString& caption, int widthTwips, int heightTwips, double fontPoints)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(UiFont(fontPoints));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ResolveColour(kPaleYellow));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(Px(widthTwips), Px(heightTwips));
}

Label* InfoWindow::addLabel(QWidget* parent, const QString& name, QRect place, const QString& text)
{
    auto* label = new Label(-1, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setText(text);
    // Clicks fall through to the background.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace ui
