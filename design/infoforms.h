#pragma once

// The About window and the three advert windows: pictures and text, nothing
// to focus or click, hence no tab places and no handlers here. Each opens at its own client size on a pale
// yellow background; nothing in it moves when the window is resized.

#include "form.h"
#include "texts.h"

#include <array>

namespace design {

// The background of the About and advert windows and of the About
// window's frames, and the deeper yellow of the advert footers.
inline constexpr ColourValue kPaleYellow = 0x00C0FFFF;
inline constexpr ColourValue kDeepYellow = 0x0080FFFF;

// The title banner, shown by the main window and the About window alike.
inline constexpr std::string_view kBannerPicture = "banner.gif";
inline constexpr std::string_view kBannerName = "Huewell, the websafe colour picker";

// clang-format off

// ---- The About window ------------------------------------------------------

// The banner across the top, then two columns of frames: on the left the
// program's purpose and its use, on the right the author, the adverts and
// the licence. A frame's large font is for its caption only. Label3 and
// Label1 are taller than their frames leave room for; the frames clip them.
inline constexpr Control kAboutControls[] = {
    {.kind = Kind::Picture, .name = "Image1", .place = {1440, 120, 5400, 1140}, .border = true,
        .picture = kBannerPicture, .accessibleName = kBannerName},
    {.kind = Kind::Frame, .name = "Frame2", .place = {120, 1440, 3975, 1695},
        .caption = "What this program does", .font = {kTitle}, .back = kPaleYellow},
    {.kind = Kind::Label, .name = "Label2", .container = "Frame2", .place = {240, 480, 3615, 1095},
        .caption = kAboutWhatItDoes},
    {.kind = Kind::Frame, .name = "Frame3", .place = {120, 3240, 3975, 3375},
        .caption = "How to use it", .font = {kTitle}, .back = kPaleYellow},
    {.kind = Kind::Label, .name = "Label3", .container = "Frame3", .place = {240, 480, 3615, 3015},
        .caption = kAboutHowToUse},
    {.kind = Kind::Frame, .name = "Frame4", .place = {4200, 1440, 3975, 2175},
        .caption = "About the author", .font = {kTitle}, .back = kPaleYellow},
    {.kind = Kind::Label, .name = "Label4", .container = "Frame4", .place = {240, 480, 3615, 1575},
        .composeCaption = AboutAuthor},
    {.kind = Kind::Frame, .name = "Frame5", .place = {4200, 3720, 3975, 1695},
        .caption = "About the adverts", .font = {kTitle}, .back = kPaleYellow},
    {.kind = Kind::Label, .name = "Label5", .container = "Frame5", .place = {120, 480, 3735, 1095},
        .caption = kAboutAdverts, .back = kPaleYellow, .opaque = true},
    {.kind = Kind::Frame, .name = "Frame1", .place = {4200, 5520, 3975, 1095},
        .caption = "Licence", .font = {kTitle}, .back = kPaleYellow},
    {.kind = Kind::Label, .name = "Label1", .container = "Frame1", .place = {240, 480, 3615, 1095},
        .caption = kAboutLicence},
};

inline constexpr Window kAboutWindow = {
    .name = "Form3", .caption = "About Huewell", .width = 8355, .height = 6810, .fontPoints = kSmall,
    .back = kPaleYellow, .controls = kAboutControls};

// ---- The advert windows ----------------------------------------------------

// All three follow one plan: the title (Label1), the authors (Label2), the
// cover (Image1) with its ISBN under it (Label11), an introduction (Label3)
// leading into one topic a line (Label4 onwards), and the footer (Label12);
// each puts the parts in places of its own. A label without a font of its
// own takes the window's.

template<int B> std::string BylineOf() { return Byline(kBooks[B]); }
template<int B> std::string IsbnLineOf() { return IsbnLine(kBooks[B]); }
template<int B> std::string CoverNameOf() { return "Cover of " + std::string(kBooks[B].title); }

// Topic lines stand 360 twips apart, each one line high.
inline constexpr int kTopicStep = 360;

template<int B> constexpr Control Topic(std::string_view name, int topic, int left, int firstTop)
{
    return {.kind = Kind::Label, .name = name, .place = {left, firstTop + topic * kTopicStep, 4815, 375},
        .caption = kBooks[B].topics[static_cast<std::size_t>(topic)], .font = {kMedium}};
}

template<int B> constexpr Control Cover(Rect place)
{
    return {.kind = Kind::Picture, .name = "Image1", .place = place, .border = true,
        .picture = kBooks[B].cover, .composeAccessibleName = CoverNameOf<B>};
}

// The first book, with a review quotation and its source.
inline constexpr Control kAdvert1Controls[] = {
    {.kind = Kind::Label, .name = "Label1", .place = {240, 120, 6975, 495}, .caption = kBooks[0].title,
        .font = {kTitle}},
    {.kind = Kind::Label, .name = "Label2", .place = {240, 480, 4455, 375}, .composeCaption = BylineOf<0>,
        .font = {kLarge}},
    Cover<0>({240, 1080, 1680, 2505}),
    {.kind = Kind::Label, .name = "Label3", .place = {2280, 960, 4815, 615},
        .caption = kBooks[0].introduction, .font = {kMedium}},
    Topic<0>("Label4", 0, 2520, 1560),
    Topic<0>("Label5", 1, 2520, 1560),
    Topic<0>("Label6", 2, 2520, 1560),
    Topic<0>("Label7", 3, 2520, 1560),
    Topic<0>("Label8", 4, 2520, 1560),
    {.kind = Kind::Label, .name = "Label9", .place = {2280, 3360, 4815, 1335}, .caption = kBooks[0].review,
        .font = {kMedium}},
    {.kind = Kind::Label, .name = "Label11", .place = {240, 3720, 1695, 495}, .composeCaption = IsbnLineOf<0>,
        .font = {kMedium}, .align = Align::Centre},
    {.kind = Kind::Label, .name = "Label10", .place = {3360, 4440, 2655, 375},
        .caption = kBooks[0].reviewSource},
    {.kind = Kind::Label, .name = "Label12", .place = {240, 4800, 7095, 255}, .composeCaption = AdvertFooter,
        .back = kDeepYellow, .opaque = true, .align = Align::Centre},
};

// The second book, with a closing sentence after its topics. The one advert
// window whose own font is large: its title takes it, its footer has its own.
inline constexpr Control kAdvert2Controls[] = {
    {.kind = Kind::Label, .name = "Label1", .place = {360, 240, 6975, 495}, .caption = kBooks[1].title},
    {.kind = Kind::Label, .name = "Label2", .place = {360, 600, 4455, 1215}, .composeCaption = BylineOf<1>,
        .font = {kLarge}},
    Cover<1>({360, 1200, 1680, 2505}),
    {.kind = Kind::Label, .name = "Label3", .place = {2400, 1200, 4815, 615},
        .caption = kBooks[1].introduction, .font = {kMedium}},
    Topic<1>("Label4", 0, 2640, 1800),
    Topic<1>("Label5", 1, 2640, 1800),
    Topic<1>("Label6", 2, 2640, 1800),
    Topic<1>("Label7", 3, 2640, 1800),
    Topic<1>("Label8", 4, 2640, 1800),
    {.kind = Kind::Label, .name = "Label9", .place = {2400, 3720, 4815, 855}, .caption = kBooks[1].closing,
        .font = {kMedium}},
    {.kind = Kind::Label, .name = "Label11", .place = {360, 3840, 1695, 495}, .composeCaption = IsbnLineOf<1>,
        .font = {kMedium}, .align = Align::Centre},
    {.kind = Kind::Label, .name = "Label12", .place = {120, 4800, 7095, 255}, .composeCaption = AdvertFooter,
        .font = {kSmall}, .back = kDeepYellow, .opaque = true, .align = Align::Centre},
};

// The third book, with six topics and a landscape cover. The topic lines
// reach 210 twips past the right edge; the window cuts them.
inline constexpr Control kAdvert3Controls[] = {
    {.kind = Kind::Label, .name = "Label1", .place = {240, 240, 6975, 495}, .caption = kBooks[2].title,
        .font = {kTitle}},
    {.kind = Kind::Label, .name = "Label2", .place = {240, 600, 4455, 495}, .composeCaption = BylineOf<2>,
        .font = {kLarge}},
    Cover<2>({120, 1800, 2130, 1485}),
    {.kind = Kind::Label, .name = "Label3", .place = {2520, 1080, 4815, 1455},
        .caption = kBooks[2].introduction, .font = {kMedium}},
    Topic<2>("Label4", 0, 2880, 2640),
    Topic<2>("Label5", 1, 2880, 2640),
    Topic<2>("Label6", 2, 2880, 2640),
    Topic<2>("Label7", 3, 2880, 2640),
    Topic<2>("Label8", 4, 2880, 2640),
    Topic<2>("Label9", 5, 2880, 2640),
    {.kind = Kind::Label, .name = "Label11", .place = {120, 3360, 2175, 495}, .composeCaption = IsbnLineOf<2>,
        .font = {kMedium}, .align = Align::Centre},
    {.kind = Kind::Label, .name = "Label12", .place = {240, 4920, 7095, 255}, .composeCaption = AdvertFooter,
        .back = kDeepYellow, .opaque = true, .align = Align::Centre},
};

// One per book, in the order of the Adverts menu; an advert window's caption
// is its book's title, as is its menu entry's.
struct Advert {
    const Book* book;
    std::string_view menuName {}; // the Adverts entry that opens it
    std::string_view handler {}; // that entry's click handler
    Window window;
};

inline constexpr std::array<Advert, kBookCount> kAdverts = {{
    {&kBooks[0], "advert1", "advert1_Click",
        {.name = "Form5", .caption = kBooks[0].title, .width = 7500, .height = 5205, .fontPoints = kSmall,
            .back = kPaleYellow, .controls = kAdvert1Controls}},
    {&kBooks[1], "advert2", "advert2_Click",
        {.name = "Form4", .caption = kBooks[1].title, .width = 7500, .height = 5205, .fontPoints = kTitle,
            .back = kPaleYellow, .controls = kAdvert2Controls}},
    {&kBooks[2], "advert3", "advert3_Click",
        {.name = "Form2", .caption = kBooks[2].title, .width = 7485, .height = 5220, .fontPoints = kSmall,
            .back = kPaleYellow, .controls = kAdvert3Controls}},
}};

// clang-format on

// The information windows in the order of the menu bar: About, then the
// adverts in the order of the Adverts menu.
inline constexpr int kInfoWindowCount = 1 + kBookCount;

// An information window by its place in that order.
enum class InfoWindowId { About };

constexpr InfoWindowId AdvertWindow(int book)
{
    return static_cast<InfoWindowId>(1 + book);
}

constexpr const Window& InfoWindow(int which)
{
    return which == 0 ? kAboutWindow : kAdverts[static_cast<std::size_t>(which - 1)].window;
}

constexpr const Window& InfoWindow(InfoWindowId which)
{
    return InfoWindow(static_cast<int>(which));
}

} // namespace design
