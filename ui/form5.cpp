/*
 * Builds the advert window for book 0 by handing AdvertWindow one fixed layout in twips: the first
 * book's places, with a review quotation and its source but no closing sentence.
 */
#include "form5.h"

#include "fonts.h"
#include "twips.h"

namespace ui {

namespace {

const AdvertLayout kLayout = {
    .name = "Form5",
    .book = 0,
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
};

} // namespace

// All building happens in AdvertWindow from kLayout.
Form5::Form5()
    : AdvertWindow(kLayout)
{
}

} // namespace ui
