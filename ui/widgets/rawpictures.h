#pragma once

#include <QImage>
#include <QStringView>

#include <cstddef>

namespace ui {

// Pictures decoded when the program was built (tools/rawpixels.cpp): every
// start shows them, and their pixels, wrapped where they lie in the
// executable, cost no decoder, no image plugin and no copy.
struct RawPicture {
    const char16_t* name; // a picture's resource path (":/images/banner.gif"), or the icon's size ("icon-16")
    int width;
    int height;
    bool opaque; // every pixel's alpha is 255
    const quint32* pixels; // 0xAARRGGBB, not premultiplied, rows without padding
};

extern const RawPicture kRawPictures[];
extern const std::size_t kRawPictureCount;

// The picture decoded from resource when the program was built, over its
// read-only pixels: RGB32 if opaque, else ARGB32. A null image if there is none.
QImage RawPictureImage(QStringView resource);

// A decoded picture over its read-only pixels, in format: RGB32 (if opaque)
// or ARGB32, which read its words as they are.
QImage RawPictureImage(const RawPicture& picture, QImage::Format format);

} // namespace ui
