#pragma once

// What the About and advert windows say: the three advertised books, the
// About paragraphs and the footer invitation. Every text stands in a fixed
// box, in the shipped font: introductions take two lines (the third book's
// up to six), topics and the footer one, the closing sentence and the review
// three. A longer text gets cut off; the window tests measure them all.

#include <array>
#include <string>
#include <string_view>

namespace design {

inline constexpr std::string_view kAuthor = "Tobias Wrenfield";
inline constexpr std::string_view kSite = "www.wrenfield.example.org";

// Everything an advert window says about one book. Texts a book's window
// does not show (the closing sentence, the review) are empty.
struct Book {
    std::string_view title {}; // also the Adverts entry's caption and its window's
    // Full names as the cover shows them, the unused places empty;
    // tools/make_artwork.py reads them from this table to letter the covers.
    std::array<std::string_view, 3> authors {};
    std::string_view isbn {}; // the ten characters, no hyphens
    std::string_view introduction {}; // ends with the colon that leads into the topics
    std::array<std::string_view, 6> topics {}; // one line each, the unused places empty
    std::string_view closing {}; // further subjects, after the topics
    std::string_view review {}; // a quotation, in double quotes
    std::string_view reviewSource {}; // the magazine that printed it
    std::string_view cover {}; // the cover picture's file name

    constexpr int topicCount() const
    {
        int count = 0;
        for (std::string_view topic : topics)
            count += !topic.empty();
        return count;
    }
};

// In the order of the Adverts menu.
// clang-format off
inline constexpr std::array<Book, 3> kBooks = {{
    {
        .title = "The Quiet Homepage",
        .authors = {kAuthor},
        .isbn = "0954186273",
        .introduction = "A calm, practical guide to home pages that let their visitors think. It covers:",
        .topics = {
            "• Saying what your site is for in one line",
            "• Menus that visitors understand at a glance",
            "• Colours that soothe rather than shout",
            "• Headings and words that people really read",
            "• Keeping every page light and quick to load",
        },
        .closing = {},
        .review = "\"A gentle, sensible book. Every small business should read it before hiring a web "
                  "designer, and every web designer before taking the job. Warmly recommended.\"",
        .reviewSource = "— Tidy Web Monthly",
        .cover = "cover1.gif",
    },
    {
        .title = "Plain Pages, Clear Sites",
        .authors = {kAuthor, "Clara Moss"},
        .isbn = "0954186435",
        .introduction = "Plain writing and clear design for websites that people can use. Inside you will "
                        "find:",
        .topics = {
            "• Planning a site around its visitors",
            "• Navigation that never leaves you lost",
            "• Text that is short, plain and easy to scan",
            "• Forms that people finish",
            "• Testing your pages with real users",
        },
        .closing = "There are also chapters on accessibility, printing, search engines and keeping a site "
                   "fresh once it is live.",
        .review = {},
        .reviewSource = {},
        .cover = "cover2.jpg",
    },
    {
        .title = "Building the Friendly Website",
        .authors = {kAuthor, "Ravi Castell", "Jo Emberly"},
        .isbn = "095418663X",
        .introduction = "A step-by-step guide for anyone who has to build a small website and wants it to "
                        "make its visitors welcome. Three working web builders share what years of real "
                        "projects have taught them, from the first sketch to the day the site goes live, "
                        "including:",
        .topics = {
            "• Choosing a host and a domain name",
            "• Laying out pages with simple HTML",
            "• Style sheets for colour and type",
            "• Pictures that load quickly",
            "• Forms, guest books and feedback",
            "• Getting found by search engines",
        },
        .closing = {},
        .review = {},
        .reviewSource = {},
        .cover = "cover3.jpg",
    },
}};
// clang-format on

inline constexpr int kBookCount = static_cast<int>(kBooks.size());

// "by " and the authors. Three full names would wrap, and the second line
// would lose its descenders, so three authors go by their initials.
std::string Byline(const Book& book);
// "ISBN " and the ten characters, as the line under the cover reads.
std::string IsbnLine(const Book& book);
// The invitation along the foot of every advert window.
std::string AdvertFooter();

// The About window's paragraphs.
inline constexpr std::string_view kAboutWhatItDoes
    = "This program will help you pick a combination of colours you can use on your website based on the "
      "websafe colour palette, a set of colours that will render consistently across a wide range of "
      "browsers and hardware platforms.";
inline constexpr std::string_view kAboutHowToUse
    = "There's a grid of nine boxes on the right which will display your colours. Click on one of these to "
      "pick the box you want to change. Then move the red, green and blue sliders on the left to mix in "
      "more or less of each colour. Underneath the colour grid, you'll see there's a grid showing you the "
      "colour numbers you (or your website designers) will need to know to put these colours on your site. "
      "(The numbers are in hexadecimal, so they will include letters). You can also click on these numbers "
      "to pick which colour you'd like to edit. There are buttons to colour all the boxes white, black or "
      "grey and there is a button to randomise all the colours.";
// Names the author, his books and his site.
std::string AboutAuthor();
inline constexpr std::string_view kAboutAdverts
    = "Huewell includes adverts for books written and co-written by its author. There are no nag screens "
      "and no pop-ups you didn't ask for: please look at the adverts at your convenience through the menu "
      "at the top of the screen.";
inline constexpr std::string_view kAboutLicence
    = "Huewell is free software, released under the MIT licence: you may use, copy, change and share it.";

} // namespace design
