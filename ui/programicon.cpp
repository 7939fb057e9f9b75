#include "programicon.h"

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
// here by repeating pixels rather than decoded; sizes between are averaged
// by the artwork script and decoded from the icon theme's files.
constexpr int kDesignSize = 32;

struct IconSize {
    int size;
    const char* path; // null: the design picture with each pixel repeated
};

// Every size window managers, task switchers and docks ask for; smallest first.
constexpr std::array kIconSizes {
    IconSize {16, ":/icons/16.png"},
    IconSize {24, ":/icons/24.png"},
    IconSize {kDesignSize, ":/images/icon.png"},
    IconSize {48, ":/icons/48.png"},
    IconSize {64, nullptr},
    IconSize {128, nullptr},
    IconSize {256, nullptr},
};
constexpr int kDesignIndex = 2;
static_assert(kIconSizes[kDesignIndex].size == kDesignSize);

// Each pixel of the picture as a square of factor x factor pixels.
QImage Repeated(const QImage& picture, int factor)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage result(source.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        if (y % factor != 0) {
            std::memcpy(to, result.constScanLine(y - 1), result.bytesPerLine());
            continue;
        }
        for (int x = 0; x < result.width(); ++x)
            to[x] = from[x / factor];
    }
    return result;
}

// Knows every size the icon comes in, but makes one only when something
// asks for it. On X11 each window hands the window manager every size when
// it is created; on Wayland, where the desktop entry's themed icon serves,
// nothing is decoded at all. The program's windows all share one engine, so
// each file is decoded at most once in a run.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap result = make(sizeFor(size));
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

    // Nothing larger than the design is kept: a window hands its icon to
    // the window system once, and repeating pixels costs less than holding
    // the largest sizes for the whole run.
    QPixmap make(int index)
    {
        const IconSize& icon = kIconSizes[index];
        if (!icon.path)
            return QPixmap::fromImage(Repeated(design(), icon.size / kDesignSize));
        QPixmap& decoded = m_decoded[index];
        if (decoded.isNull())
            decoded = QPixmap::fromImage(
                index == kDesignIndex ? design() : QImage(QString::fromLatin1(icon.path)));
        return decoded;
    }

    const QImage& design()
    {
        if (m_design.isNull())
            m_design = QImage(QString::fromLatin1(kIconSizes[kDesignIndex].path));
        return m_design;
    }

    QImage m_design;
    std::array<QPixmap, kIconSizes.size()> m_decoded; // the sizes read from files
};

} // namespace

QIcon ProgramIcon()
{
    // One engine for the whole run: the application's icon and the main
    // window's are the same, and a size decoded for one serves the other.
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}

} // namespace ui
