#pragma once

#include <QRect>
#include <QWidget>

#include <optional>

namespace ui {

// Where one advert window puts the parts of the common plan. Places are
// made with TwipsRect.
struct AdvertLayout {
    const char* name; // the window's designer name
    int book; // which book, 0 to 2, in the order of the Adverts menu
    int widthTwips; // client area
    int heightTwips;
    double fontPoints; // the window's font
    QRect title; // Label1
    QRect authors; // Label2
    QRect cover; // Image1
    QRect introduction; // Label3
    int topicsLeft; // twips; Label4 onwards, one line each
    int topicsTop;
    int topicCount;
    QRect isbn; // Label11, under the cover
    QRect footer; // Label12
    std::optional<QRect> closing; // Label9: further subjects
    std::optional<QRect> review; // Label9: a quotation from a review
    std::optional<QRect> reviewSource; // Label10: the magazine that printed it
};

// An advert window for one book, built on the plan all three share: title,
// authors, cover with its ISBN, introduction and topics, and the footer.
class AdvertWindow : public QWidget {
public:
    explicit AdvertWindow(const AdvertLayout& layout);
};

} // namespace ui
