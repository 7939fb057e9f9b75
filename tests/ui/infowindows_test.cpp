// The About and advert windows: every control against the real widgets,
// each window's caption, size and font, what their edges cut off, and the
// opener's rules: one copy of each, rebuilt after a close.
#include "design.h"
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

// Sets which checks everyControlStandsAtItsPlace runs on a control and travels through the data
// table as an int; the two label kinds differ only in whether they paint their background.
enum Kind { Transparent, Opaque, FrameBox, PictureBox };

const design::Window& Design(InfoWindowId which)
{
    return design::InfoWindow(which);
}

// Each window's object name is its designer's name.
const char* FormName(InfoWindowId which)
{
    return Design(which).name.data();
}

QString Q(std::string_view text)
{
    // The view is converted using its explicit length, so the text needs no terminating NUL.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor Colour(picker::ColourValue value)
{
    // A ColourValue keeps red in its lowest byte, green in the next and blue in the third, so
    // 0x0066FF gives QColor(0xFF, 0x66, 0x00).
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Every information window, in the order the menu shows them.
QList<InfoWindowId> AllWindows()
{
    QList<InfoWindowId> all;
    // The cast treats the window ids as running from 0 to kInfoWindowCount - 1.
    for (int which = 0; which < design::kInfoWindowCount; ++which)
        all << static_cast<InfoWindowId>(which);
    return all;
}

QWidget* Control(QWidget* window, const QString& name)
{
    const QList<QWidget*> found = window->findChildren<QWidget*>(name);
    // The search reaches controls nested inside frames; a name found twice gives null just as a
    // missing one does, so callers fail on either.
    return found.size() == 1 ? found.first() : nullptr;
}

// What a window shows, control by control, to tell a rebuilt window from an
// altered one.
QStringList Snapshot(QWidget* window)
{
    QStringList lines;
    // The first line holds the window's name and size, which the resize check drops before
    // comparing.
    lines << QStringLiteral("%1 %2x%3").arg(window->objectName()).arg(window->width()).arg(window->height());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QRect g = child->geometry();
        auto* label = qobject_cast<QLabel*>(child);
        // Each descendant adds its name, its geometry relative to its parent and, for labels only,
        // its text.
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
    // Delivers the pending deferred deletions now, without running an event loop, so a closed
    // window that asked to be deleted is gone before the next check.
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
    void allOpenTogether();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void footerIsTheSameInEveryAdvert();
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

    // A label at the size of its window's font takes that font; any other
    // has its own. A frame's font is its caption's.
    for (const InfoWindowId which : AllWindows()) {
        const design::Window& window = Design(which);
        const int windowPx = design::FontPixels(window.fontPoints);
        for (const design::Control& control : window.controls) {
            // Pictures have no text and get 0. A control with its own size converts its points,
            // and any other control takes the window's pixel size.
            const int fontPx = control.kind == design::Kind::Picture ? 0
                : control.font.ownSize()                             ? design::FontPixels(control.font.points)
                                                                     : windowPx;
            // Frames and pictures override the opacity flag, and a picture's content becomes its
            // resource path rather than a caption.
            Kind kind = control.opaque ? Opaque : Transparent;
            QString content = QString::fromStdString(control.shownCaption());
            if (control.kind == design::Kind::Frame)
                kind = FrameBox;
            if (control.kind == design::Kind::Picture) {
                kind = PictureBox;
                content = QStringLiteral(":/images/") + Q(control.picture);
            }
            const design::Rect& place = control.place;
            // An empty container means the control sits directly on the window, so its parent's
            // object name must be the window's designer name.
            QTest::addRow("%s/%s", FormName(which), control.name.data())
                << which << Q(control.name) << Q(control.container.empty() ? window.name : control.container)
                << QRect(place.left, place.top, place.width, place.height) << fontPx
                << (kind != FrameBox && kind != PictureBox && fontPx != windowPx) << int(kind)
                << (kind == Opaque || kind == FrameBox ? int(control.back) : 0)
                << (control.align == design::Align::Centre) << content;
        }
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

    // Each row builds a fresh opener, so no window survives from the row before.
    ui::InfoWindowOpener windows;
    windows.show(which);
    QWidget* window = windows.window(which);
    QVERIFY(window);
    QWidget* control = Control(window, name);
    QVERIFY2(control, "missing, or not unique in its window");
    QCOMPARE(control->parentWidget()->objectName(), container);
    // The design gives places in twips, and TwipsRect converts them into the pixel geometry the
    // widgets must have.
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
        // QPixmap offers no equality test, so the pixels are compared as images.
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
        // WA_SetFont is set only when a font has been given to the widget itself; an inherited
        // font leaves it unset.
        QCOMPARE(label->testAttribute(Qt::WA_SetFont), ownFont);
        QCOMPARE(label->isOpaque(), kind == Opaque);
        if (kind == Opaque)
            QCOMPARE(label->backColour(), back);
        // Only the horizontal centring flag is compared; vertical alignment is free.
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
    QTest::addColumn<QColor>("back");

    for (const InfoWindowId which : AllWindows()) {
        const design::Window& window = Design(which);
        QTest::newRow(FormName(which)) << which << Q(window.caption) << QSize(window.width, window.height)
                                       << design::FontPixels(window.fontPoints)
                                       << static_cast<int>(window.controls.size()) << Colour(window.back);
    }
}

void InfoWindowsTest::eachWindowHasItsCaptionSizeAndFont()
{
    QFETCH(InfoWindowId, which);
    QFETCH(QString, caption);
    QFETCH(QSize, clientTwips);
    QFETCH(int, fontPx);
    QFETCH(int, controls);
    QFETCH(QColor, back);

    ui::InfoWindowOpener windows;
    // window() gives null until show() has been called for that id.
    QVERIFY(!windows.window(which));
    windows.show(which);
    QWidget* window = windows.window(which);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->parentWidget());
    QVERIFY(!window->isModal());
    // The data tag is the designer name, so it doubles as the expected object name.
    QCOMPARE(window->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(window->windowTitle(), caption);
    // Each dimension is converted from twips on its own, so the window's size must equal the two
    // converted values.
    QCOMPARE(window->size(), QSize(ui::Px(clientTwips.width()), ui::Px(clientTwips.height())));
    QCOMPARE(window->font().pixelSize(), fontPx);
    QVERIFY(window->autoFillBackground());
    QCOMPARE(window->palette().color(window->backgroundRole()), back);

    // Every control has its row in everyControlStandsAtItsPlace, and none of
    // them takes the focus.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    // The count of labels, frames and pictures must equal the design's control count, and so must
    // the count of all children. Together these rule out any extra helper widget.
    const int known = window->findChildren<ui::Label*>().size() + window->findChildren<ui::Frame*>().size()
        + window->findChildren<ui::Picture*>().size();
    QCOMPARE(known, controls);
    QCOMPARE(children.size(), controls);
    for (QWidget* child : children)
        QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));

    // Resizing shows more or less background; nothing moves or scales.
    const QStringList opened = Snapshot(window);
    // The window is grown and then shrunk well below its design size; every control must keep the
    // place and text it had.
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

    // Every label that its design places past its frame's or its window's edge.
    for (const InfoWindowId which : AllWindows()) {
        const design::Window& window = Design(which);
        for (const design::Control& control : window.controls) {
            if (control.kind != design::Kind::Label)
                continue;
            // A control's place is relative to its container, so its far edges are compared with
            // the container's width and height: the client area for a top-level label, the frame's
            // place for a nested one.
            const design::Rect area = control.container.empty()
                ? design::ClientArea(window)
                : design::Find(window.controls, control.container)->place;
            // For example, a label at left 100 and width 500 inside an area 550 twips wide
            // overhangs by 50, which gives an atRight row with 50.
            const int right = control.place.left + control.place.width - area.width;
            const int bottom = control.place.top + control.place.height - area.height;
            const char* by = control.container.empty() ? "the window" : control.container.data();
            if (right > 0)
                QTest::addRow("%s/%s by %s", FormName(which), control.name.data(), by)
                    << which << Q(control.name) << true << right;
            if (bottom > 0)
                QTest::addRow("%s/%s by %s", FormName(which), control.name.data(), by)
                    << which << Q(control.name) << false << bottom;
        }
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
    // Waits until the window is shown on screen before any visible region is read.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget* label = Control(window, name);
    QVERIFY(label);
    const QWidget* container = label->parentWidget();

    const QRect box = label->geometry();
    const QRect visible = label->visibleRegion().boundingRect();
    if (atRight) {
        // QRect::right() is the last pixel column, so adding 1 gives the far edge; the overhang
        // must equal the twips overhang converted to pixels.
        QCOMPARE(box.right() + 1 - container->width(), ui::Px(overhangTwips));
        // The visible region is in the label's own coordinates, so its right edge must sit where
        // the container's edge crosses the label.
        QCOMPARE(visible.right() + 1, container->width() - box.x());
    } else {
        QCOMPARE(box.bottom() + 1 - container->height(), ui::Px(overhangTwips));
        QCOMPARE(visible.bottom() + 1, container->height() - box.y());
    }
}

void InfoWindowsTest::oneCopy_data()
{
    QTest::addColumn<InfoWindowId>("which");
    for (const InfoWindowId which : AllWindows())
        QTest::newRow(FormName(which)) << which;
}

void InfoWindowsTest::oneCopy()
{
    QFETCH(InfoWindowId, which);
    const QString name = QString::fromLatin1(FormName(which));
    // topLevelWidgets also lists hidden widgets, so a stale copy would be counted even if it were
    // not shown.
    const auto copies = [&] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += top->objectName() == name;
        return count;
    };

    ui::InfoWindowOpener windows;
    windows.show(which);
    // QPointer lets the checks below see whether the window has been deleted.
    QPointer<QWidget> first = windows.window(which);
    // A window that was moved must stay put when shown again; rebuilding or repositioning it would
    // change its position.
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
    // Uses the same rows as oneCopy, one per window.
    oneCopy_data();
}

void InfoWindowsTest::reopenedAfterCloseIsBuiltAfresh()
{
    QFETCH(InfoWindowId, which);

    ui::InfoWindowOpener windows;
    windows.show(which);
    QPointer<QWidget> first = windows.window(which);
    // Records the window as first built, before anything is changed.
    const QStringList opened = Snapshot(first);

    // The size and title text are altered so that a reused window would differ from the snapshot;
    // the if skips the text change where no Label1 is found.
    first->resize(200, 100);
    if (auto* title = first->findChild<QLabel*>(QStringLiteral("Label1")))
        title->setText(QStringLiteral("changed"));
    QVERIFY(first->close());
    // The opener forgets the window as soon as it closes, before the window is deleted.
    QVERIFY(!windows.window(which));
    DeleteClosedWindows();
    // The closed window was scheduled for deletion rather than kept hidden.
    QVERIFY(first.isNull());

    windows.show(which);
    QWidget* second = windows.window(which);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    // The whole snapshot, size included, must match the first build, so nothing of the altered
    // window carries over.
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
    // The deferred deletion of the first window must not remove or reset the opener's record of
    // the second.
    DeleteClosedWindows();
    QVERIFY(first.isNull());
    QVERIFY(!second.isNull());
    QVERIFY(second->isVisible());
    QCOMPARE(windows.window(InfoWindowId::About), second.data());
}

void InfoWindowsTest::allOpenTogether()
{
    ui::InfoWindowOpener windows;
    const QList<InfoWindowId> all = AllWindows();
    QSet<QWidget*> distinct;
    for (InfoWindowId which : all)
        windows.show(which);
    for (InfoWindowId which : all) {
        QWidget* window = windows.window(which);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->objectName(), QString::fromLatin1(FormName(which)));
        distinct.insert(window);
    }
    // As many distinct widgets as ids means no two ids share a window.
    QCOMPARE(distinct.size(), all.size());

    // Each closes by itself.
    const InfoWindowId closed = design::AdvertWindow(1);
    windows.window(closed)->close();
    DeleteClosedWindows();
    // Only the closed window's entry turns null; every other entry stays set.
    for (InfoWindowId which : all)
        QCOMPARE(windows.window(which) != nullptr, which != closed);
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
        // The bounding rectangle is measured at the visible width with a very tall height, so its
        // height is what the wrapped text needs; it must not exceed the visible height.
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

void InfoWindowsTest::footerIsTheSameInEveryAdvert()
{
    ui::InfoWindowOpener windows;
    QStringList footers;
    for (int book = 0; book < design::kBookCount; ++book) {
        const InfoWindowId which = design::AdvertWindow(book);
        windows.show(which);
        // Label12 holds the footer in every advert window.
        auto* footer = windows.window(which)->findChild<QLabel*>(QStringLiteral("Label12"));
        QVERIFY(footer);
        footers << footer->text();
        // One line: it must fit the width of its box.
        QVERIFY2(footer->fontMetrics().horizontalAdvance(footer->text()) <= footer->width(),
            qPrintable(footer->text()));
    }
    // Checking that the first footer is not empty keeps the equality loop from passing on footers
    // that are all empty.
    QVERIFY(!footers.first().isEmpty());
    for (const QString& footer : footers)
        QCOMPARE(footer, footers.at(0));
}

void InfoWindowsTest::ownerDeletesWindowsStillOpen()
{
    QList<QPointer<QWidget>> open;
    {
        ui::InfoWindowOpener windows;
        const InfoWindowId lastAdvert = design::AdvertWindow(design::kBookCount - 1);
        windows.show(InfoWindowId::About);
        windows.show(lastAdvert);
        open << windows.window(InfoWindowId::About) << windows.window(lastAdvert);
        QVERIFY(!open.contains(nullptr));
    }
    for (const QPointer<QWidget>& window : open)
        QVERIFY(window.isNull());
}

QTEST_MAIN(InfoWindowsTest)
#include "infowindows_test.moc"
