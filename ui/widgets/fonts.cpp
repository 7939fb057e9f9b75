#include "fonts.h"

#include "form.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace ui {

namespace {

QString LoadFamily()
{
    // The font is stored uncompressed in the executable, so hand Qt the mapped
    // bytes themselves: reading the file would copy it onto the heap for the
    // life of the program.
    const QResource resource(QStringLiteral(":/fonts/HuewellSans-Regular.ttf"));
    const int id = resource.compressionAlgorithm() == QResource::NoCompression
        ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())))
        : QFontDatabase::addApplicationFont(resource.fileName());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("Sans Serif") : families.first();
}

} // namespace

QFont UiFont(double points)
{
    static const QString family = LoadFamily();
    QFont font(family);
    font.setPixelSize(design::FontPixels(points));
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace ui
