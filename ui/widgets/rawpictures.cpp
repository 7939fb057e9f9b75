#include "rawpictures.h"

namespace ui {

namespace {

// The picture decoded from resource when the program was built, or null.
const RawPicture* FindRawPicture(QStringView resource)
{
    for (std::size_t i = 0; i < kRawPictureCount; ++i)
        if (resource == QStringView(kRawPictures[i].name))
            return &kRawPictures[i];
    return nullptr;
}

} // namespace

QImage RawPictureImage(QStringView resource)
{
    const RawPicture* picture = FindRawPicture(resource);
    if (!picture)
        return {};
    // An opaque picture's words read the same as RGB32, the format a pixmap
    // keeps, so it becomes one without being converted.
    return RawPictureImage(*picture, picture->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

QImage RawPictureImage(const RawPicture& picture, QImage::Format format)
{
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
        picture.width * int(sizeof(quint32)), format);
}

} // namespace ui
