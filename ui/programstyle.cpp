#include "programstyle.h"

#include "fonts.h"
#include "highlight.h"
#include "mainform.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace ui {

namespace {

// A standard icon made when it is first drawn or measured. A menu bar asks
// for its extension button's icon as it is built, and decoding it loads
// Qt's image plugins, but the button only shows when the bar's entries do
// not fit, which the program's windows never need.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which)
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("huewell-deferred-standard-icon"); }

    void virtual_hook(int id, void* data) override
    {
        switch (id) {
        case IsNullHook:
            *static_cast<bool*>(data) = icon().isNull();
            return;
        case ScaledPixmapHook: {
            auto* arg = static_cast<ScaledPixmapArgument*>(data);
            arg->pixmap
                = icon().pixmap((QSizeF(arg->size) / arg->scale).toSize(), arg->scale, arg->mode, arg->state);
            return;
        }
        default:
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    const QIcon& icon()
    {
        if (!m_made) {
            if (m_style)
                m_icon = m_style->standardIcon(m_which);
            m_made = true;
        }
        return m_icon;
    }

    QPointer<QStyle> m_style; // the style that draws it; gone with the style
    QStyle::StandardPixmap m_which;
    bool m_made = false;
    QIcon m_icon;
};

// Fusion highlights a menu bar entry only while its menu is open or the
// mouse holds it down. After a lone Alt the bar takes the keyboard with an
// entry current that Space or Return will run, and that entry must show.
class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget
            && widget->hasFocus()) {
            QStyleOptionMenuItem current = *item;
            current.state |= State_Sunken;
            QProxyStyle::drawControl(element, &current, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

struct RoleColours {
    QPalette::ColorRole role;
    QRgb active;
    QRgb inactive;
    QRgb disabled;
};

// A colour of the design, opaque, as a palette takes it.
constexpr QRgb Opaque(picker::ColourValue colour)
{
    return 0xff000000u | static_cast<QRgb>((colour & 0xff) << 16 | (colour & 0xff00) | ((colour >> 16) & 0xff));
}

// Fusion's standard palette as Qt 6.4 gives it with no desktop theme, with
// the design's highlight, which the page shows too (Fusion's own blue reads
// at 3.68:1 under white text). The style's own standardPalette() turns dark
// when a theme reports a dark appearance, and leaves the link roles to the
// theme.
constexpr RoleColours kLight[] = {
    {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, Opaque(design::kHighlight), Opaque(design::kHighlight), 0xff919191},
    {QPalette::HighlightedText, Opaque(design::kHighlightText), Opaque(design::kHighlightText), 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
};
static_assert(std::size(kLight) == QPalette::NColorRoles, "every role has its colours");

// Fusion's light palette, every role in every colour group set.
QPalette LightPalette()
{
    // QPalette() starts as a copy of the application's; setting every role
    // in every group leaves nothing of it.
    QPalette palette;
    for (const auto& entry : kLight) {
        palette.setColor(QPalette::Active, entry.role, QColor::fromRgba(entry.active));
        palette.setColor(QPalette::Inactive, entry.role, QColor::fromRgba(entry.inactive));
        palette.setColor(QPalette::Disabled, entry.role, QColor::fromRgba(entry.disabled));
    }
    return palette;
}

} // namespace

QByteArray KeepDesktopThemeOut()
{
    // Not aware of the desktop's settings, Qt picks no theme from the session
    // and third-party themes apply nothing after start-up; a theme named in
    // the environment would still load, so it is hidden while Qt starts.
    QGuiApplication::setDesktopSettingsAware(false);
    const QByteArray platformTheme = qgetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    return platformTheme;
}

void GiveBackDesktopTheme(const QByteArray& platformTheme)
{
    if (!platformTheme.isNull())
        qputenv("QT_QPA_PLATFORMTHEME", platformTheme);
}

void ApplyProgramStyle()
{
    qApp->setStyleSheet(QString()); // drops a -stylesheet given on the command line
    QGuiApplication::setLayoutDirection(
        Qt::LeftToRight); // the windows are placed by hand; -reverse would half-mirror them
    QApplication::setStyle(new ProgramStyle);
    QApplication::setPalette(LightPalette());
    // After setStyle, which takes per-class fonts from the theme again; menus
    // take the main window's font too.
    QApplication::setFont(UiFont(design::kForm1.fontPoints));
}

} // namespace ui
