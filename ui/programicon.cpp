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

namespace ui {

namespace {

// Each size's pixels are the icon theme's file of that size, drawn by
// tools/make_artwork.py and decoded when the program was built
// (rawpictures.h).
struct IconSize {
    int size;
    const char16_t* raw;
};

// The sizes a window carries, for title bars, task bars and window lists;
// smallest first, the order in which Qt's X11 window lays them out for the
// window manager. Docks and large task switchers take the desktop entry's
// themed icon, which the package installs up to 256 pixels: carried by the
// window as well, those sizes would be nearly all of its icon's pixels,
// copied twice on their way to the X server at every start.
constexpr std::array kIconSizes {
    IconSize {16, u"icon-16"},
    IconSize {24, u"icon-24"},
    IconSize {32, u"icon-32"},
    IconSize {48, u"icon-48"},
};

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

// Knows every size the icon comes in, but makes one only when something
// asks for it. On X11 each window hands the window manager every size when
// it is created; on Wayland, where the desktop entry's themed icon serves,
// nothing is made at all. Each size is wrapped where it lies in the
// executable.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int index = sizeFor(size);
        QPixmap result = QPixmap::fromImage(RawIcon(index), Qt::NoFormatConversion);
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
