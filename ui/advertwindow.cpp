#include "advertwindow.h"

#include "fonts.h"
#include "infotexts.h"
#include "label.h"
#include "picture.h"
#include "twips.h"

#include <array>
#include <optional>

namespace ui {

namespace {

// Where one advert window puts the parts of the plan, in twips (TwipsRect).
struct AdvertLayout {
    const char* name; // the window's object name
    int widthTwips; // client area
    int heightTwips;
    double fontPoints; // the window's font
    QRect title; // Label1
    QRect authors; // Label2
    QRect cover; // Image1
    QRect introduction; // Label3
    int topicsLeft; // Label4 onwards, one line each
    int topicsTop;
    int topicCount;
    QRect isbn; // Label11, under the cover
    QRect footer; // Label12
    std::optional<QRect> closing; // Label9: further subjects
    std::optional<QRect> review; // Label9: a quotation from a review
    std::optional<QRect> reviewSource; // Label10: the magazine that printed it
};

// One per book, in the order of the Adverts menu.
const std::array<AdvertLayout, kBookCount> kAdverts = {{
    // The first book, with a review quotation.
    {
        .name = "Form5",
        .widthTwips = 7500,
        .heightTwips = 5205,
        .fontPoints = kSmall,
        .title = TwipsRect(240, 120, 6975, 495),
        .authors = TwipsRect(240, 480, 4455, 375),
        .cover = TwipsRect(240, 1080, 1680, 2505),
        .introduction = TwipsRect(2280, 960, 4815, 615),
        .topicsLeft = 2520,
        .topicsTop = 1560,
        .topicCount = 5,
        .isbn = TwipsRect(240, 3720, 1695, 495),
        .footer = TwipsRect(240, 4800, 7095, 255),
        .closing = std::nullopt,
        .review = TwipsRect(2280, 3360, 4815, 1335),
        .reviewSource = TwipsRect(3360, 4440, 2655, 375),
    },
    // The second book, with a closing sentence after its topics. The one
    // advert window whose own font is large: its title takes it.
    {
        .name = "Form4",
        .widthTwips = 7500,
        .heightTwips = 5205,
        .fontPoints = kTitle,
        .title = TwipsRect(360, 240, 6975, 495),
        .authors = TwipsRect(360, 600, 4455, 1215),
        .cover = TwipsRect(360, 1200, 1680, 2505),
        .introduction = TwipsRect(2400, 1200, 4815, 615),
        .topicsLeft = 2640,
        .topicsTop = 1800,
        .topicCount = 5,
        .isbn = TwipsRect(360, 3840, 1695, 495),
        .footer = TwipsRect(120, 4800, 7095, 255),
        .closing = TwipsRect(2400, 3720, 4815, 855),
        .review = std::nullopt,
        .reviewSource = std::nullopt,
    },
    // The third book, with six topics and a landscape cover. The topic lines
    // reach 210 twips past the right edge; the window cuts them.
    {
        .name = "Form2",
        .widthTwips = 7485,
        .heightTwips = 5220,
        .fontPoints = kSmall,
        .title = TwipsRect(240, 240, 6975, 495),
        .authors = TwipsRect(240, 600, 4455, 495),
        .cover = TwipsRect(120, 1800, 2130, 1485),
        .introduction = TwipsRect(2520, 1080, 4815, 1455),
        .topicsLeft = 2880,
        .topicsTop = 2640,
        .topicCount = 6,
        .isbn = TwipsRect(120, 3360, 2175, 495),
        .footer = TwipsRect(240, 4920, 7095, 255),
        .closing = std::nullopt,
        .review = std::nullopt,
        .reviewSource = std::nullopt,
    },
}};

inline constexpr int kTopicWidth = 4815;
inline constexpr int kTopicHeight = 375;
inline constexpr int kTopicStep = 360;

const AdvertLayout& LayoutOf(int book)
{
    return kAdverts.at(static_cast<std::size_t>(book));
}

} // namespace

AdvertWindow::AdvertWindow(int book)
    : InfoWindow(QString::fromLatin1(LayoutOf(book).name), Book(book).title, LayoutOf(book).widthTwips,
        LayoutOf(book).heightTwips, LayoutOf(book).fontPoints)
{
    const AdvertLayout& layout = LayoutOf(book);
    const BookAdvert& advert = Book(book);

    // A label whose size is the window's takes the window's font; any other
    // has its own.
    const auto add = [&](int number, QRect place, const QString& text, double points) {
        Label* label = addLabel(this, QStringLiteral("Label%1").arg(number), place, text);
        if (points != layout.fontPoints)
            label->setFont(UiFont(points));
        return label;
    };

    add(1, layout.title, advert.title, kTitle);
    add(2, layout.authors, advert.byline, kLarge);

    auto* cover = new Picture(advert.cover, this);
    cover->setObjectName(QStringLiteral("Image1"));
    cover->setGeometry(layout.cover);
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    cover->setAccessibleName(QStringLiteral("Cover of ") + advert.title);

    add(3, layout.introduction, advert.introduction, kMedium);
    // Topic lines past the right edge of the window are cut off by it.
    for (int i = 0; i < layout.topicCount; ++i) {
        add(4 + i, TwipsRect(layout.topicsLeft, layout.topicsTop + i * kTopicStep, kTopicWidth, kTopicHeight),
            advert.topics.value(i), kMedium);
    }
    if (layout.closing)
        add(9, *layout.closing, advert.closing, kMedium);
    if (layout.review)
        add(9, *layout.review, advert.review, kMedium);

    add(11, layout.isbn, QStringLiteral("ISBN ") + advert.isbn, kMedium)->setCentred(true);

    if (layout.reviewSource)
        add(10, *layout.reviewSource, advert.reviewSource, kSmall);

    Label* footer = add(12, layout.footer, AdvertFooter(), kSmall);
    footer->setCentred(true);
    footer->setBackColour(kDeepYellow);
    footer->setOpaque(true);
}

} // namespace ui
