#include "advertwindow.h"

#include "books.h"
#include "fonts.h"
#include "infoparts.h"
#include "label.h"
#include "picture.h"
#include "twips.h"

namespace ui {

namespace {

inline constexpr int kTopicWidth = 4815;
inline constexpr int kTopicHeight = 375;
inline constexpr int kTopicStep = 360;

} // namespace

AdvertWindow::AdvertWindow(const AdvertLayout& layout)
{
    const BookAdvert& book = Book(layout.book);
    SetUpInfoWindow(this, QString::fromLatin1(layout.name), book.title, layout.widthTwips, layout.heightTwips,
        layout.fontPoints);

    // A label whose size is the window's takes the window's font; any other
    // has its own.
    const auto add = [&](int number, QRect place, const QString& text, double points) {
        Label* label = AddLabel(this, QStringLiteral("Label%1").arg(number), place, text);
        if (points != layout.fontPoints)
            label->setFont(UiFont(points));
        return label;
    };

    add(1, layout.title, book.title, kTitle);
    add(2, layout.authors, book.byline, kLarge);

    auto* cover = new Picture(book.cover, this);
    cover->setObjectName(QStringLiteral("Image1"));
    cover->setGeometry(layout.cover);
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    cover->setAccessibleName(QStringLiteral("Cover of ") + book.title);

    add(3, layout.introduction, book.introduction, kMedium);
    // Topic lines past the right edge of the window are cut off by it.
    for (int i = 0; i < layout.topicCount; ++i) {
        add(4 + i, TwipsRect(layout.topicsLeft, layout.topicsTop + i * kTopicStep, kTopicWidth, kTopicHeight),
            book.topics.value(i), kMedium);
    }
    if (layout.closing)
        add(9, *layout.closing, book.closing, kMedium);
    if (layout.review)
        add(9, *layout.review, book.review, kMedium);

    add(11, layout.isbn, QStringLiteral("ISBN ") + book.isbn, kMedium)->setCentred(true);

    if (layout.reviewSource)
        add(10, *layout.reviewSource, book.reviewSource, kSmall);

    Label* footer = add(12, layout.footer, AdvertFooter(), kSmall);
    footer->setCentred(true);
    footer->setBackColour(kDeepYellow);
    footer->setOpaque(true);
}

} // namespace ui
