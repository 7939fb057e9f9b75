#include "form2.h"

#include "fonts.h"
#include "twips.h"

namespace ui {

namespace {

// The topic lines reach 210 twips past the right edge; the window cuts them.
const AdvertLayout kLayout = {
    .name = "Form2",
    .book = 2,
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
};

} // namespace

Form2::Form2()
    : AdvertWindow(kLayout)
{
}

} // namespace ui
