/*
 * Makes each UI font from one bundled family, loaded on first use.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace ui {

namespace {

QString LoadFamily()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A failed load gives id -1 and an empty list, so a generic family name is used instead.
    return families.isEmpty() ? QStringLiteral("Sans Serif") : families.first();
}

} // namespace

QFont UiFont(double points)
{
    static const QString family = LoadFamily();
    QFont font(family);
    // Points to pixels at 96 per inch: 8 points is 10.67 pixels, rounded to 11.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace ui
