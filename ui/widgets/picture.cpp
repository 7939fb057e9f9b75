#include "picture.h"

#include "rawpictures.h"

#include <QGuiApplication>
#include <QPainter>

namespace ui {

namespace {

// On a dense screen the twice-size drawing keeps the picture sharp; it is
// only decoded when it will be used. Otherwise a picture decoded when the
// program was built serves as it is.
QPixmap LoadForScreen(const QString& resource)
{
    if (qApp->devicePixelRatio() > 1.0) {
        const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
        QPixmap large(resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot));
        if (!large.isNull()) {
            large.setDevicePixelRatio(2.0);
            return large;
        }
    }
    if (const QImage raw = RawPictureImage(resource); !raw.isNull())
        return QPixmap::fromImage(raw);
    return QPixmap(resource);
}

} // namespace

Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent)
    , m_pixmap(LoadForScreen(resource))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Picture::pictureSize() const
{
    return m_pixmap.deviceIndependentSize().toSize();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawPixmap(1, 1, m_pixmap);
}

} // namespace ui
