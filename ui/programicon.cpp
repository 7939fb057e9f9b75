#include "programicon.h"

#include "rawpictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The sizes a window carries, for title bars, task bars and window lists:
// every picture the build decoded under the name "icon-N", the icon theme's
// file of that size (rawpictures.h), smallest first, the order in which
// Qt's X11 window lays them out for the window manager. Docks and large
// task switchers take the desktop entry's themed icon, which the package
// installs up to 256 pixels: carried by the window as well, those sizes
// would be nearly all of its icon's pixels, copied twice on their way to
// the X server at every start.
const std::vector<const RawPicture*>& IconSizes()
{
    static const std::vector<const RawPicture*> sizes = [] {
        std::vector<const RawPicture*> found;
        for (std::size_t i = 0; i < kRawPictureCount; ++i)
            if (QStringView(kRawPictures[i].name).startsWith(u"icon-"))
                found.push_back(&kRawPictures[i]);
        std::sort(found.begin(), found.end(),
            [](const RawPicture* a, const RawPicture* b) { return a->width < b->width; });
        return found;
    }();
    return sizes;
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
        const RawPicture* raw = sizeFor(size);
        if (!raw)
            return {};
        // ARGB32, the format the X11 window hands the window manager: a
        // pixmap kept in it is handed over without a conversion.
        QPixmap result
            = QPixmap::fromImage(RawPictureImage(*raw, QImage::Format_ARGB32), Qt::NoFormatConversion);
        if (result.width() > size.width() || result.height() > size.height())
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
        const RawPicture* raw = sizeFor(size);
        if (!raw)
            return {};
        const QSize file(raw->width, raw->height);
        return file.width() > size.width() || file.height() > size.height()
            ? file.scaled(size, Qt::KeepAspectRatio)
            : file;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const RawPicture* raw : IconSizes())
            sizes.append(QSize(raw->width, raw->height));
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("huewell-program-icon"); }

private:
    // The smallest size at least as large as asked for, else the largest.
    static const RawPicture* sizeFor(const QSize& size)
    {
        const std::vector<const RawPicture*>& sizes = IconSizes();
        const int wanted = qMax(size.width(), size.height());
        for (const RawPicture* raw : sizes)
            if (raw->width >= wanted)
                return raw;
        return sizes.empty() ? nullptr : sizes.back();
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
