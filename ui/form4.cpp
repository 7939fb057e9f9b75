#include "form4.h"

#include "fonts.h"
#include "twips.h"

namespace ui {

namespace {

// The one advert window whose own font is large: its title takes it.
const AdvertLayout kLayout = {
    .name = "Form4",
    .book = 1,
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
};

} // namespace

Form4::Form4()
    : AdvertWindow(kLayout)
{
}

} // namespace ui
