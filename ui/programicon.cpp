#include "programicon.h"

#include "rawpictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <cstring>

namespace ui {

namespace {

// The icon is drawn on a 32-pixel grid (ui/images/icon.png). Sizes that
// are a multiple of it are that picture with every pixel repeated, as
// tools/make_artwork.py draws them for the icon theme too, so they are made
// here by repeating pixels; the sizes between are averaged by the artwork
// script, and their pixels are the icon theme's files, decoded when the
// program was built (rawpictures.h).
constexpr int kDesignSize = 32;

struct IconSize {
    int size;
    const char16_t* raw; // null: the design picture with each pixel repeated
};

// Every size window managers, task switchers and docks ask for; smallest
// first, the order in which Qt's X11 window lays them out for the window
// manager.
constexpr std::array kIconSizes {
    IconSize {16, u"icon-16"},
    IconSize {24, u"icon-24"},
    IconSize {kDesignSize, u"icon-32"},
    IconSize {48, u"icon-48"},
    IconSize {64, nullptr},
    IconSize {128, nullptr},
    IconSize {256, nullptr},
};
constexpr int kDesignIndex = 2;
static_assert(kIconSizes[kDesignIndex].size == kDesignSize);

// ARGB32, the format the X11 window hands the window manager: a pixmap kept
// in it is handed over without a conversion.
QImage RawIcon(int index)
{
    const RawPicture* raw = FindRawPicture(kIconSizes[index].raw);
    if (!raw)
        return {};
    return QImage(reinterpret_cast<const uchar*>(raw->pixels), raw->width, raw->height,
        raw->width * int(sizeof(quint32)), QImage::Format_ARGB32);
}

// Each pixel of the design picture as a square of factor x factor pixels.
QImage Repeated(int factor)
{
    const RawPicture* design = FindRawPicture(kIconSizes[kDesignIndex].raw);
    if (!design)
        return {};
    QImage result(design->width * factor, design->height * factor, QImage::Format_ARGB32);
    for (int y = 0; y < design->height; ++y) {
        const quint32* from = design->pixels + y * design->width;
        auto* first = reinterpret_cast<quint32*>(result.scanLine(y * factor));
        for (int x = 0; x < design->width * factor; ++x)
            first[x] = from[x / factor];
        for (int copy = 1; copy < factor; ++copy)
            std::memcpy(result.scanLine(y * factor + copy), first, result.bytesPerLine());
    }
    return result;
}

// Knows every size the icon comes in, but makes one only when something
// asks for it. On X11 each window hands the window manager every size when
// it is created; on Wayland, where the desktop entry's themed icon serves,
// nothing is made at all. The sizes up to 48 pixels are wrapped where they
// lie in the executable; nothing larger is kept, as a window hands its icon
// over once and repeating pixels costs less than holding them for the run.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int index = sizeFor(size);
        QPixmap result = QPixmap::fromImage(
            kIconSizes[index].raw ? RawIcon(index) : Repeated(kIconSizes[index].size / kDesignSize),
            Qt::NoFormatConversion);
        if (!result.isNull() && (result.width() > size.width() || result.height() > size.height()))
            result = result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && QApplication::style()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        (void)state;
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = kIconSizes[sizeFor(size)].size;
        const QSize file(side, side);
        return file.width() > size.width() || file.height() > size.height()
            ? file.scaled(size, Qt::KeepAspectRatio)
            : file;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const IconSize& icon : kIconSizes)
            sizes.append(QSize(icon.size, icon.size));
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("huewell-program-icon"); }

private:
    // The smallest size at least as large as asked for, else the largest.
    static int sizeFor(const QSize& size)
    {
        const int wanted = qMax(size.width(), size.height());
        for (int i = 0; i < int(kIconSizes.size()); ++i)
            if (kIconSizes[i].size >= wanted)
                return i;
        return int(kIconSizes.size()) - 1;
    }
};

} // namespace

QIcon ProgramIcon()
{
    // One icon for the whole run: the application's and every window's.
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}

} // namespace ui
