// The About and advert windows: every control against the real widgets,
// each window's caption, size and font, what their edges cut off, and the
// opener's rules: one copy of each, rebuilt after a close.
#include "designtexts.h"
#include "frame.h"
#include "infowindowopener.h"
#include "label.h"
#include "picture.h"
#include "twips.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <optional>

using ui::InfoWindowId;

namespace {

// Point sizes as the shipped font renders them, in pixels.
constexpr int kPx825 = 11;
constexpr int kPx975 = 13;
constexpr int kPx12 = 16;
constexpr int kPx135 = 18;

constexpr int kPaleYellow = 0x00C0FFFF;
constexpr int kDeepYellow = 0x0080FFFF;

enum Kind { Transparent, Opaque, FrameBox, PictureBox };

// Each window's object name, by InfoWindowId: About opens Form3, and the
// Adverts entries in menu order Form5, Form4 and Form2.
const char* const kFormNames[] = {"Form3", "Form5", "Form4", "Form2"};

const char* FormName(InfoWindowId which)
{
    return kFormNames[static_cast<int>(which)];
}

// Where an advert window puts each part of the plan all three share, in
// twips, and the window's own font.
struct AdvertPlaces {
    InfoWindowId which;
    int windowFontPx;
    QRect title; // Label1
    QRect authors; // Label2
    QRect cover; // Image1
    const char* coverPicture;
    QRect introduction; // Label3
    QPoint firstTopic; // Label4, then one label a line, 360 twips apart
    int topics;
    std::optional<QRect> closing; // Label9: further subjects
    std::optional<QRect> review; // Label9: a quotation from a review
    QRect isbn; // Label11
    std::optional<QRect> reviewSource; // Label10
    QRect footer; // Label12
};

const AdvertPlaces kAdvertPlaces[] = {
    {InfoWindowId::Advert1, kPx825, QRect(240, 120, 6975, 495), QRect(240, 480, 4455, 375),
        QRect(240, 1080, 1680, 2505), ":/images/cover1.gif", QRect(2280, 960, 4815, 615), QPoint(2520, 1560),
        5, std::nullopt, QRect(2280, 3360, 4815, 1335), QRect(240, 3720, 1695, 495),
        QRect(3360, 4440, 2655, 375), QRect(240, 4800, 7095, 255)},
    {InfoWindowId::Advert2, kPx135, QRect(360, 240, 6975, 495), QRect(360, 600, 4455, 1215),
        QRect(360, 1200, 1680, 2505), ":/images/cover2.jpg", QRect(2400, 1200, 4815, 615), QPoint(2640, 1800),
        5, QRect(2400, 3720, 4815, 855), std::nullopt, QRect(360, 3840, 1695, 495), std::nullopt,
        QRect(120, 4800, 7095, 255)},
    {InfoWindowId::Advert3, kPx825, QRect(240, 240, 6975, 495), QRect(240, 600, 4455, 495),
        QRect(120, 1800, 2130, 1485), ":/images/cover3.jpg", QRect(2520, 1080, 4815, 1455),
        QPoint(2880, 2640), 6, std::nullopt, std::nullopt, QRect(120, 3360, 2175, 495), std::nullopt,
        QRect(240, 4920, 7095, 255)},
};

QWidget* Control(QWidget* window, const QString& name)
{
    const QList<QWidget*> found = window->findChildren<QWidget*>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// What a window shows, control by control, to tell a rebuilt window from an
// altered one.
QStringList Snapshot(QWidget* window)
{
    QStringList lines;
    lines << QStringLiteral("%1 %2x%3").arg(window->objectName()).arg(window->width()).arg(window->height());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QRect g = child->geometry();
        auto* label = qobject_cast<QLabel*>(child);
        lines << QStringLiteral("%1 %2,%3 %4x%5 %6")
                     .arg(child->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(label ? label->text() : QString());
    }
    return lines;
}

void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlStandsAtItsPlace_data();
    void everyControlStandsAtItsPlace();
    void eachWindowHasItsCaptionSizeAndFont_data();
    void eachWindowHasItsCaptionSizeAndFont();
    void whatReachesPastAnEdgeIsCutOff_data();
    void whatReachesPastAnEdgeIsCutOff();
    void oneCopy_data();
    void oneCopy();
    void reopenedAfterCloseIsBuiltAfresh_data();
    void reopenedAfterCloseIsBuiltAfresh();
    void reopenedBeforeTheClosedOneIsDeleted();
    void allFourOpenTogether();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void footerIsTheSameInAllThree();
    void ownerDeletesWindowsStillOpen();
};

void InfoWindowsTest::everyControlStandsAtItsPlace_data()
{
    QTest::addColumn<InfoWindowId>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("fontPx");
    QTest::addColumn<bool>("ownFont");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("back");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("content"); // text, caption, or picture resource

    const auto row = [](InfoWindowId which, const char* name, const char* container, QRect twips, int fontPx,
                         bool ownFont, Kind kind, int back, bool centred, const QString& content) {
        QTest::addRow("%s/%s", FormName(which), name)
            << which << QString::fromLatin1(name)
            << QString::fromLatin1(*container ? container : FormName(which)) << twips << fontPx << ownFont
            << int(kind) << back << centred << content;
    };
    const auto label = [&](InfoWindowId which, const char* name, const char* container, QRect twips,
                           int fontPx, bool ownFont, const QString& text) {
        row(which, name, container, twips, fontPx, ownFont, Transparent, 0, false, text);
    };
    const auto frame = [&](const char* name, QRect twips, const char* caption) {
        row(InfoWindowId::About, name, "", twips, kPx135, true, FrameBox, kPaleYellow, false,
            QString::fromLatin1(caption));
    };
    const auto picture = [&](InfoWindowId which, QRect twips, const char* resource) {
        row(which, "Image1", "", twips, 0, false, PictureBox, 0, false, QString::fromLatin1(resource));
    };

    // The About window: frames with big captions, texts in the window's font.
    const InfoWindowId about = InfoWindowId::About;
    picture(about, QRect(1440, 120, 5400, 1140), ":/images/banner.gif");
    frame("Frame2", QRect(120, 1440, 3975, 1695), "What this program does");
    label(about, "Label2", "Frame2", QRect(240, 480, 3615, 1095), kPx825, false, texts::AboutWhatItDoes());
    frame("Frame3", QRect(120, 3240, 3975, 3375), "How to use it");
    label(about, "Label3", "Frame3", QRect(240, 480, 3615, 3015), kPx825, false, texts::AboutHowToUse());
    frame("Frame4", QRect(4200, 1440, 3975, 2175), "About the author");
    label(about, "Label4", "Frame4", QRect(240, 480, 3615, 1575), kPx825, false, texts::AboutAuthor());
    frame("Frame5", QRect(4200, 3720, 3975, 1695), "About the adverts");
    row(about, "Label5", "Frame5", QRect(120, 480, 3735, 1095), kPx825, false, Opaque, kPaleYellow, false,
        texts::AboutAdverts());
    frame("Frame1", QRect(4200, 5520, 3975, 1095), "Licence");
    label(about, "Label1", "Frame1", QRect(240, 480, 3615, 1095), kPx825, false, texts::AboutLicence());

    // The advert windows. A label at the size of its window's font takes
    // that font; any other has its own: Form4's title takes Form4's large
    // font, and its footer has one of its own.
    for (const AdvertPlaces& advert : kAdvertPlaces) {
        const InfoWindowId which = advert.which;
        const texts::BookAdvert& book
            = texts::Book(static_cast<int>(which) - static_cast<int>(InfoWindowId::Advert1));
        const auto text = [&](const char* name, QRect twips, int fontPx, const QString& content) {
            label(which, name, "", twips, fontPx, fontPx != advert.windowFontPx, content);
        };
        const auto centred = [&](const char* name, QRect twips, int fontPx, Kind kind, int back,
                                 const QString& content) {
            row(which, name, "", twips, fontPx, fontPx != advert.windowFontPx, kind, back, true, content);
        };
        text("Label1", advert.title, kPx135, book.title);
        text("Label2", advert.authors, kPx12, book.byline);
        picture(which, advert.cover, advert.coverPicture);
        text("Label3", advert.introduction, kPx975, book.introduction);
        for (int topic = 0; topic < advert.topics; ++topic) {
            const QByteArray name = QByteArray("Label") + QByteArray::number(4 + topic);
            text(name.constData(), QRect(advert.firstTopic + QPoint(0, 360 * topic), QSize(4815, 375)),
                kPx975, book.topics.value(topic));
        }
        if (advert.closing)
            text("Label9", *advert.closing, kPx975, book.closing);
        if (advert.review)
            text("Label9", *advert.review, kPx975, book.review);
        centred("Label11", advert.isbn, kPx975, Transparent, 0, QStringLiteral("ISBN ") + book.isbn);
        if (advert.reviewSource)
            text("Label10", *advert.reviewSource, kPx825, book.reviewSource);
        centred("Label12", advert.footer, kPx825, Opaque, kDeepYellow, texts::AdvertFooter());
    }
}

void InfoWindowsTest::everyControlStandsAtItsPlace()
{
    QFETCH(InfoWindowId, which);
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(int, fontPx);
    QFETCH(bool, ownFont);
    QFETCH(int, kind);
    QFETCH(int, back);
    QFETCH(bool, centred);
    QFETCH(QString, content);

    ui::InfoWindowOpener windows;
    windows.show(which);
    QWidget* window = windows.window(which);
    QVERIFY(window);
    QWidget* control = Control(window, name);
    QVERIFY2(control, "missing, or not unique in its window");
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), ui::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QVERIFY(control->isVisible());

    switch (kind) {
    case FrameBox: {
        auto* frame = qobject_cast<ui::Frame*>(control);
        QVERIFY(frame);
        QCOMPARE(frame->caption(), content);
        QCOMPARE(frame->captionFont().pixelSize(), fontPx);
        QCOMPARE(frame->backColour(), back);
        // The caption's size is the frame's alone; what it holds keeps the window's.
        QCOMPARE(frame->font().pixelSize(), window->font().pixelSize());
        break;
    }
    case PictureBox: {
        auto* picture = qobject_cast<ui::Picture*>(control);
        QVERIFY(picture);
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(picture->pixmap().toImage(), QPixmap(content).toImage());
        // Natural size inside a one-pixel border.
        QCOMPARE(picture->size(), picture->pictureSize() + QSize(2, 2));
        QVERIFY(!picture->accessibleName().isEmpty());
        break;
    }
    default: {
        auto* label = qobject_cast<ui::Label*>(control);
        QVERIFY(label);
        QCOMPARE(label->text(), content);
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(label->font().pixelSize(), fontPx);
        QCOMPARE(label->testAttribute(Qt::WA_SetFont), ownFont);
        QCOMPARE(label->isOpaque(), kind == Opaque);
        if (kind == Opaque)
            QCOMPARE(label->backColour(), back);
        QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
        QVERIFY(label->wordWrap());
        break;
    }
    }
}

void InfoWindowsTest::eachWindowHasItsCaptionSizeAndFont_data()
{
    QTest::addColumn<InfoWindowId>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<int>("fontPx");
    QTest::addColumn<int>("controls");

    // An advert window's caption is its book's title, as on its menu entry.
    const QSize advert(7500, 5205);
    const auto add
        = [](InfoWindowId which, const QString& caption, QSize clientTwips, int fontPx, int controls) {
              QTest::newRow(FormName(which)) << which << caption << clientTwips << fontPx << controls;
          };
    add(InfoWindowId::About, QStringLiteral("About Huewell"), QSize(8355, 6810), kPx825, 11);
    add(InfoWindowId::Advert1, texts::BookTitle(0), advert, kPx825, 13);
    add(InfoWindowId::Advert2, texts::BookTitle(1), advert, kPx135, 12);
    add(InfoWindowId::Advert3, texts::BookTitle(2), QSize(7485, 5220), kPx825, 12);
}

void InfoWindowsTest::eachWindowHasItsCaptionSizeAndFont()
{
    QFETCH(InfoWindowId, which);
    QFETCH(QString, caption);
    QFETCH(QSize, clientTwips);
    QFETCH(int, fontPx);
    QFETCH(int, controls);

    ui::InfoWindowOpener windows;
    QVERIFY(!windows.window(which));
    windows.show(which);
    QWidget* window = windows.window(which);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->parentWidget());
    QVERIFY(!window->isModal());
    QCOMPARE(window->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), QSize(ui::Px(clientTwips.width()), ui::Px(clientTwips.height())));
    QCOMPARE(window->font().pixelSize(), fontPx);
    QVERIFY(window->autoFillBackground());
    QCOMPARE(window->palette().color(window->backgroundRole()), QColor(0xFF, 0xFF, 0xC0));

    // Every control has its row in everyControlStandsAtItsPlace, and none of
    // them takes the focus.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    const int known = window->findChildren<ui::Label*>().size() + window->findChildren<ui::Frame*>().size()
        + window->findChildren<ui::Picture*>().size();
    QCOMPARE(known, controls);
    QCOMPARE(children.size(), controls);
    for (QWidget* child : children)
        QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));

    // Resizing shows more or less background; nothing moves or scales.
    const QStringList opened = Snapshot(window);
    window->resize(window->size() * 2);
    window->resize(120, 80);
    QStringList after = Snapshot(window);
    after.removeFirst();
    QCOMPARE(after, opened.mid(1));
}

void InfoWindowsTest::whatReachesPastAnEdgeIsCutOff_data()
{
    QTest::addColumn<InfoWindowId>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("atRight"); // else at the bottom
    QTest::addColumn<int>("overhangTwips");

    QTest::newRow("Form3/Label3 by Frame3") << InfoWindowId::About << "Label3" << false << 120;
    QTest::newRow("Form3/Label1 by Frame1") << InfoWindowId::About << "Label1" << false << 480;
    for (int topic = 4; topic <= 9; ++topic) {
        QTest::addRow("Form2/Label%d by the window", topic)
            << InfoWindowId::Advert3 << QStringLiteral("Label%1").arg(topic) << true << 210;
    }
}

// A label that reaches past its container's edge shows only what lies inside it.
void InfoWindowsTest::whatReachesPastAnEdgeIsCutOff()
{
    QFETCH(InfoWindowId, which);
    QFETCH(QString, name);
    QFETCH(bool, atRight);
    QFETCH(int, overhangTwips);

    ui::InfoWindowOpener windows;
    windows.show(which);
    QWidget* window = windows.window(which);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget* label = Control(window, name);
    QVERIFY(label);
    const QWidget* container = label->parentWidget();

    const QRect box = label->geometry();
    const QRect visible = label->visibleRegion().boundingRect();
    if (atRight) {
        QCOMPARE(box.right() + 1 - container->width(), ui::Px(overhangTwips));
        QCOMPARE(visible.right() + 1, container->width() - box.x());
    } else {
        QCOMPARE(box.bottom() + 1 - container->height(), ui::Px(overhangTwips));
        QCOMPARE(visible.bottom() + 1, container->height() - box.y());
    }
}

void InfoWindowsTest::oneCopy_data()
{
    QTest::addColumn<InfoWindowId>("which");
    for (const InfoWindowId which :
        {InfoWindowId::About, InfoWindowId::Advert1, InfoWindowId::Advert2, InfoWindowId::Advert3})
        QTest::newRow(FormName(which)) << which;
}

void InfoWindowsTest::oneCopy()
{
    QFETCH(InfoWindowId, which);
    const QString name = QString::fromLatin1(FormName(which));
    const auto copies = [&] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += top->objectName() == name;
        return count;
    };

    ui::InfoWindowOpener windows;
    windows.show(which);
    QPointer<QWidget> first = windows.window(which);
    first->move(40, 30);
    windows.show(which);
    QCOMPARE(windows.window(which), first.data());
    QCOMPARE(copies(), 1);
    QCOMPARE(first->pos(), QPoint(40, 30));

    // Asking again for a minimised window brings it back, still the same one.
    first->showMinimized();
    QVERIFY(first->isMinimized());
    windows.show(which);
    QCOMPARE(windows.window(which), first.data());
    QVERIFY(!first->isMinimized());
    QVERIFY(first->isVisible());
    QCOMPARE(copies(), 1);
}

void InfoWindowsTest::reopenedAfterCloseIsBuiltAfresh_data()
{
    oneCopy_data();
}

void InfoWindowsTest::reopenedAfterCloseIsBuiltAfresh()
{
    QFETCH(InfoWindowId, which);

    ui::InfoWindowOpener windows;
    windows.show(which);
    QPointer<QWidget> first = windows.window(which);
    const QStringList opened = Snapshot(first);

    first->resize(200, 100);
    if (auto* title = first->findChild<QLabel*>(QStringLiteral("Label1")))
        title->setText(QStringLiteral("changed"));
    QVERIFY(first->close());
    QVERIFY(!windows.window(which));
    DeleteClosedWindows();
    QVERIFY(first.isNull());

    windows.show(which);
    QWidget* second = windows.window(which);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(Snapshot(second), opened);
}

// The user closes a window and asks for it again before the event loop has
// deleted the closed one: the new one must survive that deletion.
void InfoWindowsTest::reopenedBeforeTheClosedOneIsDeleted()
{
    ui::InfoWindowOpener windows;
    windows.show(InfoWindowId::About);
    QPointer<QWidget> first = windows.window(InfoWindowId::About);
    QVERIFY(first->close());
    windows.show(InfoWindowId::About);
    QPointer<QWidget> second = windows.window(InfoWindowId::About);
    QVERIFY(second);
    DeleteClosedWindows();
    QVERIFY(first.isNull());
    QVERIFY(!second.isNull());
    QVERIFY(second->isVisible());
    QCOMPARE(windows.window(InfoWindowId::About), second.data());
}

void InfoWindowsTest::allFourOpenTogether()
{
    ui::InfoWindowOpener windows;
    const std::array<InfoWindowId, 4> all
        = {InfoWindowId::About, InfoWindowId::Advert1, InfoWindowId::Advert2, InfoWindowId::Advert3};
    QSet<QWidget*> distinct;
    for (InfoWindowId which : all)
        windows.show(which);
    for (InfoWindowId which : all) {
        QWidget* window = windows.window(which);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->objectName(), QString::fromLatin1(FormName(which)));
        distinct.insert(window);
    }
    QCOMPARE(distinct.size(), 4);

    // Each closes by itself.
    windows.window(InfoWindowId::Advert2)->close();
    DeleteClosedWindows();
    QVERIFY(!windows.window(InfoWindowId::Advert2));
    QVERIFY(windows.window(InfoWindowId::About));
    QVERIFY(windows.window(InfoWindowId::Advert1));
    QVERIFY(windows.window(InfoWindowId::Advert3));
}

void InfoWindowsTest::textsFitTheirBoxes_data()
{
    oneCopy_data();
}

// Every text shows whole in the part of its box left visible by its container:
// no topic wraps onto a second line, no line loses its foot. Only the "How to
// use it" text may be cut off by its frame.
void InfoWindowsTest::textsFitTheirBoxes()
{
    QFETCH(InfoWindowId, which);

    ui::InfoWindowOpener windows;
    windows.show(which);
    QWidget* window = windows.window(which);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (which == InfoWindowId::About && label->objectName() == QLatin1String("Label3"))
            continue;
        const QRect visible = label->visibleRegion().boundingRect();
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, visible.width(), 10000), int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(needed.height() <= visible.height(),
            qPrintable(QStringLiteral("%1 needs %2 px of %3: %4")
                           .arg(label->objectName())
                           .arg(needed.height())
                           .arg(visible.height())
                           .arg(label->text())));
    }
}

void InfoWindowsTest::footerIsTheSameInAllThree()
{
    ui::InfoWindowOpener windows;
    QStringList footers;
    for (InfoWindowId which : {InfoWindowId::Advert1, InfoWindowId::Advert2, InfoWindowId::Advert3}) {
        windows.show(which);
        auto* footer = windows.window(which)->findChild<QLabel*>(QStringLiteral("Label12"));
        QVERIFY(footer);
        footers << footer->text();
        // One line: it must fit the width of its box.
        QVERIFY2(footer->fontMetrics().horizontalAdvance(footer->text()) <= footer->width(),
            qPrintable(footer->text()));
    }
    QVERIFY(!footers.first().isEmpty());
    QCOMPARE(footers.at(1), footers.at(0));
    QCOMPARE(footers.at(2), footers.at(0));
}

void InfoWindowsTest::ownerDeletesWindowsStillOpen()
{
    QList<QPointer<QWidget>> open;
    {
        ui::InfoWindowOpener windows;
        windows.show(InfoWindowId::About);
        windows.show(InfoWindowId::Advert3);
        open << windows.window(InfoWindowId::About) << windows.window(InfoWindowId::Advert3);
        QVERIFY(!open.contains(nullptr));
    }
    for (const QPointer<QWidget>& window : open)
        QVERIFY(window.isNull());
}

QTEST_MAIN(InfoWindowsTest)
#include "infowindows_test.moc"
