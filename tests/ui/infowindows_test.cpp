#include "books.h"
#include "frame.h"
#include "infowindows.h"
#include "label.h"
#include "picture.h"
#include "twips.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using ui::InfoWindow;

namespace {

// Designed point sizes as the shipped font renders them, in pixels.
constexpr int kPx825 = 11;
constexpr int kPx975 = 13;
constexpr int kPx12 = 16;
constexpr int kPx135 = 18;

constexpr int kPaleYellow = 0x00C0FFFF;
constexpr int kDeepYellow = 0x0080FFFF;

enum Kind { Transparent, Opaque, FrameBox, PictureBox };

const char* FormName(InfoWindow which)
{
    switch (which) {
    case InfoWindow::About:
        return "Form3";
    case InfoWindow::Advert1:
        return "Form5";
    case InfoWindow::Advert2:
        return "Form4";
    case InfoWindow::Advert3:
        return "Form2";
    }
    return "";
}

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

const QString kTextA = QStringLiteral(
    "This program will help you pick a combination of colours you can use on your website based on the "
    "websafe colour palette, a set of colours that will render consistently across a wide range of browsers "
    "and hardware platforms.");

const QString kTextB = QStringLiteral(
    "There's a grid of nine boxes on the right which will display your colours. Click on one of these to "
    "pick "
    "the box you want to change. Then move the red, green and blue sliders on the left to mix in more or "
    "less "
    "of each colour. Underneath the colour grid, you'll see there's a grid showing you the colour numbers "
    "you "
    "(or your website designers) will need to know to put these colours on your site. (The numbers are in "
    "hexadecimal, so they will include letters). You can also click on these numbers to pick which colour "
    "you'd like to edit. There are buttons to colour all the boxes white, black or grey and there is a "
    "button "
    "to randomise all the colours.");

} // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void designTable_data();
    void designTable();
    void windows_data();
    void windows();
    void clipping_data();
    void clipping();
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
    void closingTheMainWindowLeavesThemOpen();
};

void InfoWindowsTest::designTable_data()
{
    QTest::addColumn<InfoWindow>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("fontPx");
    QTest::addColumn<bool>("ownFont");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("back");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("content"); // text, caption, or picture resource

    const auto row = [](InfoWindow which, const char* name, const char* container, QRect twips, int fontPx,
                         bool ownFont, Kind kind, int back, bool centred, const QString& content) {
        QTest::addRow("%s/%s", FormName(which), name)
            << which << QString::fromLatin1(name)
            << QString::fromLatin1(*container ? container : FormName(which)) << twips << fontPx << ownFont
            << int(kind) << back << centred << content;
    };
    const auto label = [&](InfoWindow which, const char* name, const char* container, QRect twips, int fontPx,
                           bool ownFont, const QString& text) {
        row(which, name, container, twips, fontPx, ownFont, Transparent, 0, false, text);
    };
    const auto frame = [&](const char* name, QRect twips, const char* caption) {
        row(InfoWindow::About, name, "", twips, kPx135, true, FrameBox, kPaleYellow, false,
            QString::fromLatin1(caption));
    };
    const auto picture = [&](InfoWindow which, QRect twips, const char* resource) {
        row(which, "Image1", "", twips, 0, false, PictureBox, 0, false, QString::fromLatin1(resource));
    };

    // The About window: frames with big captions, texts in the window's font.
    const InfoWindow about = InfoWindow::About;
    picture(about, QRect(1440, 120, 5400, 1140), ":/images/banner.gif");
    frame("Frame2", QRect(120, 1440, 3975, 1695), "What this program does");
    label(about, "Label2", "Frame2", QRect(240, 480, 3615, 1095), kPx825, false, kTextA);
    frame("Frame3", QRect(120, 3240, 3975, 3375), "How to use it");
    label(about, "Label3", "Frame3", QRect(240, 480, 3615, 3015), kPx825, false, kTextB);
    frame("Frame4", QRect(4200, 1440, 3975, 2175), "About the author");
    label(about, "Label4", "Frame4", QRect(240, 480, 3615, 1575), kPx825, false, ui::AboutAuthor());
    frame("Frame5", QRect(4200, 3720, 3975, 1695), "About the adverts");
    row(about, "Label5", "Frame5", QRect(120, 480, 3735, 1095), kPx825, false, Opaque, kPaleYellow, false,
        ui::AboutAdverts());
    frame("Frame1", QRect(4200, 5520, 3975, 1095), "Licence");
    label(about, "Label1", "Frame1", QRect(240, 480, 3615, 1095), kPx825, false, ui::AboutLicence());

    // The advert windows. Form4's window font is the title's size, so there
    // the title takes the window's font and the footer has its own.
    const InfoWindow form5 = InfoWindow::Advert1;
    const ui::BookAdvert& book1 = ui::Book(0);
    label(form5, "Label1", "", QRect(240, 120, 6975, 495), kPx135, true, book1.title);
    label(form5, "Label2", "", QRect(240, 480, 4455, 375), kPx12, true, book1.byline);
    picture(form5, QRect(240, 1080, 1680, 2505), ":/images/cover1.gif");
    label(form5, "Label3", "", QRect(2280, 960, 4815, 615), kPx975, true, book1.introduction);
    label(form5, "Label4", "", QRect(2520, 1560, 4815, 375), kPx975, true, book1.topics.value(0));
    label(form5, "Label5", "", QRect(2520, 1920, 4815, 375), kPx975, true, book1.topics.value(1));
    label(form5, "Label6", "", QRect(2520, 2280, 4815, 375), kPx975, true, book1.topics.value(2));
    label(form5, "Label7", "", QRect(2520, 2640, 4815, 375), kPx975, true, book1.topics.value(3));
    label(form5, "Label8", "", QRect(2520, 3000, 4815, 375), kPx975, true, book1.topics.value(4));
    label(form5, "Label9", "", QRect(2280, 3360, 4815, 1335), kPx975, true, book1.review);
    row(form5, "Label11", "", QRect(240, 3720, 1695, 495), kPx975, true, Transparent, 0, true,
        QStringLiteral("ISBN ") + book1.isbn);
    label(form5, "Label10", "", QRect(3360, 4440, 2655, 375), kPx825, false, book1.reviewSource);
    row(form5, "Label12", "", QRect(240, 4800, 7095, 255), kPx825, false, Opaque, kDeepYellow, true,
        ui::AdvertFooter());

    const InfoWindow form4 = InfoWindow::Advert2;
    const ui::BookAdvert& book2 = ui::Book(1);
    label(form4, "Label1", "", QRect(360, 240, 6975, 495), kPx135, false, book2.title);
    label(form4, "Label2", "", QRect(360, 600, 4455, 1215), kPx12, true, book2.byline);
    picture(form4, QRect(360, 1200, 1680, 2505), ":/images/cover2.jpg");
    label(form4, "Label3", "", QRect(2400, 1200, 4815, 615), kPx975, true, book2.introduction);
    label(form4, "Label4", "", QRect(2640, 1800, 4815, 375), kPx975, true, book2.topics.value(0));
    label(form4, "Label5", "", QRect(2640, 2160, 4815, 375), kPx975, true, book2.topics.value(1));
    label(form4, "Label6", "", QRect(2640, 2520, 4815, 375), kPx975, true, book2.topics.value(2));
    label(form4, "Label7", "", QRect(2640, 2880, 4815, 375), kPx975, true, book2.topics.value(3));
    label(form4, "Label8", "", QRect(2640, 3240, 4815, 375), kPx975, true, book2.topics.value(4));
    label(form4, "Label9", "", QRect(2400, 3720, 4815, 855), kPx975, true, book2.closing);
    row(form4, "Label11", "", QRect(360, 3840, 1695, 495), kPx975, true, Transparent, 0, true,
        QStringLiteral("ISBN ") + book2.isbn);
    row(form4, "Label12", "", QRect(120, 4800, 7095, 255), kPx825, true, Opaque, kDeepYellow, true,
        ui::AdvertFooter());

    const InfoWindow form2 = InfoWindow::Advert3;
    const ui::BookAdvert& book3 = ui::Book(2);
    label(form2, "Label1", "", QRect(240, 240, 6975, 495), kPx135, true, book3.title);
    label(form2, "Label2", "", QRect(240, 600, 4455, 495), kPx12, true, book3.byline);
    picture(form2, QRect(120, 1800, 2130, 1485), ":/images/cover3.jpg");
    label(form2, "Label3", "", QRect(2520, 1080, 4815, 1455), kPx975, true, book3.introduction);
    label(form2, "Label4", "", QRect(2880, 2640, 4815, 375), kPx975, true, book3.topics.value(0));
    label(form2, "Label5", "", QRect(2880, 3000, 4815, 375), kPx975, true, book3.topics.value(1));
    label(form2, "Label6", "", QRect(2880, 3360, 4815, 375), kPx975, true, book3.topics.value(2));
    label(form2, "Label7", "", QRect(2880, 3720, 4815, 375), kPx975, true, book3.topics.value(3));
    label(form2, "Label8", "", QRect(2880, 4080, 4815, 375), kPx975, true, book3.topics.value(4));
    label(form2, "Label9", "", QRect(2880, 4440, 4815, 375), kPx975, true, book3.topics.value(5));
    row(form2, "Label11", "", QRect(120, 3360, 2175, 495), kPx975, true, Transparent, 0, true,
        QStringLiteral("ISBN ") + book3.isbn);
    row(form2, "Label12", "", QRect(240, 4920, 7095, 255), kPx825, false, Opaque, kDeepYellow, true,
        ui::AdvertFooter());
}

void InfoWindowsTest::designTable()
{
    QFETCH(InfoWindow, which);
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(int, fontPx);
    QFETCH(bool, ownFont);
    QFETCH(int, kind);
    QFETCH(int, back);
    QFETCH(bool, centred);
    QFETCH(QString, content);

    ui::InfoWindows windows;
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

void InfoWindowsTest::windows_data()
{
    QTest::addColumn<InfoWindow>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<int>("fontPx");
    QTest::addColumn<int>("controls");

    // The adverts follow the menu order: entry 1 opens Form5, 2 Form4, 3 Form2.
    const QSize advert(7500, 5205);
    QTest::newRow("Form3") << InfoWindow::About << "About Huewell" << QSize(8355, 6810) << kPx825 << 11;
    QTest::newRow("Form5") << InfoWindow::Advert1 << "The Quiet Homepage" << advert << kPx825 << 13;
    QTest::newRow("Form4") << InfoWindow::Advert2 << "Plain Pages, Clear Sites" << advert << kPx135 << 12;
    QTest::newRow("Form2") << InfoWindow::Advert3 << "Building the Friendly Website" << QSize(7485, 5220)
                           << kPx825 << 12;
}

void InfoWindowsTest::windows()
{
    QFETCH(InfoWindow, which);
    QFETCH(QString, caption);
    QFETCH(QSize, clientTwips);
    QFETCH(int, fontPx);
    QFETCH(int, controls);

    ui::InfoWindows windows;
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

    // Every control is in the design table, and none of them takes the focus.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    const int known = window->findChildren<ui::Label*>().size() + window->findChildren<ui::Frame*>().size()
        + window->findChildren<ui::Picture*>().size();
    QCOMPARE(known, controls);
    QCOMPARE(children.size(), controls);
    for (QWidget* child : children)
        QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));

    // Resizing shows more or less background; nothing moves or scales.
    const QStringList designed = Snapshot(window);
    window->resize(window->size() * 2);
    window->resize(120, 80);
    QStringList after = Snapshot(window);
    after.removeFirst();
    QCOMPARE(after, designed.mid(1));
}

void InfoWindowsTest::clipping_data()
{
    QTest::addColumn<InfoWindow>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("atRight"); // else at the bottom
    QTest::addColumn<int>("overhangTwips");

    QTest::newRow("Form3/Label3 by Frame3") << InfoWindow::About << "Label3" << false << 120;
    QTest::newRow("Form3/Label1 by Frame1") << InfoWindow::About << "Label1" << false << 480;
    for (int topic = 4; topic <= 9; ++topic) {
        QTest::addRow("Form2/Label%d by the window", topic)
            << InfoWindow::Advert3 << QStringLiteral("Label%1").arg(topic) << true << 210;
    }
}

// A label that reaches past its container's edge shows only what lies inside it.
void InfoWindowsTest::clipping()
{
    QFETCH(InfoWindow, which);
    QFETCH(QString, name);
    QFETCH(bool, atRight);
    QFETCH(int, overhangTwips);

    ui::InfoWindows windows;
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
    QTest::addColumn<InfoWindow>("which");
    QTest::newRow("Form3") << InfoWindow::About;
    QTest::newRow("Form5") << InfoWindow::Advert1;
    QTest::newRow("Form4") << InfoWindow::Advert2;
    QTest::newRow("Form2") << InfoWindow::Advert3;
}

void InfoWindowsTest::oneCopy()
{
    QFETCH(InfoWindow, which);
    const QString name = QString::fromLatin1(FormName(which));
    const auto copies = [&] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += top->objectName() == name;
        return count;
    };

    ui::InfoWindows windows;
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
    QFETCH(InfoWindow, which);

    ui::InfoWindows windows;
    windows.show(which);
    QPointer<QWidget> first = windows.window(which);
    const QStringList designed = Snapshot(first);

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
    QCOMPARE(Snapshot(second), designed);
}

// The user closes a window and asks for it again before the event loop has
// deleted the closed one: the new one must survive that deletion.
void InfoWindowsTest::reopenedBeforeTheClosedOneIsDeleted()
{
    ui::InfoWindows windows;
    windows.show(InfoWindow::About);
    QPointer<QWidget> first = windows.window(InfoWindow::About);
    QVERIFY(first->close());
    windows.show(InfoWindow::About);
    QPointer<QWidget> second = windows.window(InfoWindow::About);
    QVERIFY(second);
    DeleteClosedWindows();
    QVERIFY(first.isNull());
    QVERIFY(!second.isNull());
    QVERIFY(second->isVisible());
    QCOMPARE(windows.window(InfoWindow::About), second.data());
}

void InfoWindowsTest::allFourOpenTogether()
{
    ui::InfoWindows windows;
    const std::array<InfoWindow, 4> all
        = {InfoWindow::About, InfoWindow::Advert1, InfoWindow::Advert2, InfoWindow::Advert3};
    QSet<QWidget*> distinct;
    for (InfoWindow which : all)
        windows.show(which);
    for (InfoWindow which : all) {
        QWidget* window = windows.window(which);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->objectName(), QString::fromLatin1(FormName(which)));
        distinct.insert(window);
    }
    QCOMPARE(distinct.size(), 4);

    // Each closes by itself.
    windows.window(InfoWindow::Advert2)->close();
    DeleteClosedWindows();
    QVERIFY(!windows.window(InfoWindow::Advert2));
    QVERIFY(windows.window(InfoWindow::About));
    QVERIFY(windows.window(InfoWindow::Advert1));
    QVERIFY(windows.window(InfoWindow::Advert3));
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
    QFETCH(InfoWindow, which);

    ui::InfoWindows windows;
    windows.show(which);
    QWidget* window = windows.window(which);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (which == InfoWindow::About && label->objectName() == QLatin1String("Label3"))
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
    ui::InfoWindows windows;
    QStringList footers;
    for (InfoWindow which : {InfoWindow::Advert1, InfoWindow::Advert2, InfoWindow::Advert3}) {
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
        ui::InfoWindows windows;
        windows.show(InfoWindow::About);
        windows.show(InfoWindow::Advert3);
        open << windows.window(InfoWindow::About) << windows.window(InfoWindow::Advert3);
        QVERIFY(!open.contains(nullptr));
    }
    for (const QPointer<QWidget>& window : open)
        QVERIFY(window.isNull());
}

// With the real event loop: a main window closing leaves the information
// windows open, and the program ends once the last of them is closed.
void InfoWindowsTest::closingTheMainWindowLeavesThemOpen()
{
    QWidget main;
    main.setWindowTitle(QStringLiteral("main"));
    main.show();
    ui::InfoWindows windows;
    windows.show(InfoWindow::About);
    windows.show(InfoWindow::Advert2);
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    bool bothOpenAfterMain = false;
    bool advertOpenAfterAbout = false;
    int lastClosedBeforeEnd = -1;
    QTimer::singleShot(0, &main, [&] { main.close(); });
    QTimer::singleShot(50, qApp, [&] {
        bothOpenAfterMain
            = !main.isVisible() && windows.window(InfoWindow::About) && windows.window(InfoWindow::Advert2);
        windows.window(InfoWindow::About)->close();
    });
    QTimer::singleShot(100, qApp, [&] {
        advertOpenAfterAbout = windows.window(InfoWindow::Advert2) && !windows.window(InfoWindow::About);
        lastClosedBeforeEnd = lastClosed.size();
        windows.window(InfoWindow::Advert2)->close();
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(bothOpenAfterMain);
    QVERIFY(advertOpenAfterAbout);
    QCOMPARE(lastClosedBeforeEnd, 0);
    QCOMPARE(lastClosed.size(), 1);
}

QTEST_MAIN(InfoWindowsTest)
#include "infowindows_test.moc"
