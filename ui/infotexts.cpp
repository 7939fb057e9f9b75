/*
 * Holds every text the About and advert windows show. A private title table feeds each book's
 * title and byline, and a static table built on first use holds each book's full advert. The About
 * paragraphs are put together from fixed strings plus the book titles and the site. Any call that
 * needs a title goes through the advert table, so it builds all three adverts.
 */
#include "infotexts.h"

#include <array>

namespace ui {

namespace {

// Every text below stands in a fixed box, in the shipped font: introductions
// take two lines (the third book's up to six), topics and the footer one, the
// closing sentence and the review three. A longer text gets cut off; the
// window tests measure them all.

constexpr char kAuthor[] = "Tobias Wrenfield";

// Each book's title and its authors' full names, as its cover shows them.
// tools/make_artwork.py reads this table to letter the covers it draws.
struct TitleAndAuthors {
    // Stored as UTF-8; Title converts it with fromUtf8.
    const char* title;
    std::array<const char*, 3> authors; // the unused places empty
};

// Indexed by book number, 0 to kBookCount - 1. The books have one, two and three authors, which
// matches the "wrote" and "co-wrote" wording in AboutAuthor.
constexpr TitleAndAuthors kTitles[kBookCount] = {
    {"The Quiet Homepage", {kAuthor}},
    {"Plain Pages, Clear Sites", {kAuthor, "Clara Moss"}},
    {"Building the Friendly Website", {kAuthor, "Ravi Castell", "Jo Emberly"}},
};

// Reads the array without a range check; only Books calls it, with the constants 0, 1 and 2.
QString Title(int book)
{
    return QString::fromUtf8(kTitles[book].title);
}

// "by " and the authors. Three full names would wrap, and the second line
// would lose its descenders, so three authors go by their initials.
QString Byline(int book)
{
    QStringList names;
    // Brace initialisation leaves the places past the last named author as null pointers, so only
    // real names are collected.
    for (const char* author : kTitles[book].authors) {
        if (author)
            names << QString::fromUtf8(author);
    }
    // Only a list of three names takes initials: "First Last" becomes "F. Last". left(1) keeps the
    // first letter, and section from field 1 keeps everything after the first space.
    if (names.size() > 2) {
        for (QString& name : names)
            name = name.left(1) + QStringLiteral(". ") + name.section(QLatin1Char(' '), 1);
    }
    // Every book lists at least one author, so takeLast always has a name to take. One name gives
    // "by A", two give "by A & B", three give "by A, B & C".
    const QString last = names.takeLast();
    return QStringLiteral("by ")
        + (names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" & ") + last);
}

QString Site()
{
    return QStringLiteral("www.wrenfield.example.org");
}

// Built once, on the first call, as a function-local static. Each entry follows BookAdvert's field
// order, and an empty brace leaves a text empty for a window that does not show it. The first book
// has a review but no closing sentence, the second a closing sentence but no review, and the third
// neither.
const std::array<BookAdvert, kBookCount>& Books()
{
    static const std::array<BookAdvert, kBookCount> books = {{
        {
            Title(0),
            Byline(0),
            QStringLiteral("0954186273"),
            QStringLiteral("A calm, practical guide to home pages that let their visitors think. It covers:"),
            {
                QStringLiteral("• Saying what your site is for in one line"),
                QStringLiteral("• Menus that visitors understand at a glance"),
                QStringLiteral("• Colours that soothe rather than shout"),
                QStringLiteral("• Headings and words that people really read"),
                QStringLiteral("• Keeping every page light and quick to load"),
            },
            {},
            QStringLiteral("\"A gentle, sensible book. Every small business should read it before hiring a "
                           "web designer, and every web designer before taking the job. Warmly "
                           "recommended.\""),
            QStringLiteral("— Tidy Web Monthly"),
            QStringLiteral(":/images/cover1.gif"),
        },
        {
            Title(1),
            Byline(1),
            QStringLiteral("0954186435"),
            QStringLiteral("Plain writing and clear design for websites that people can use. Inside you will "
                           "find:"),
            {
                QStringLiteral("• Planning a site around its visitors"),
                QStringLiteral("• Navigation that never leaves you lost"),
                QStringLiteral("• Text that is short, plain and easy to scan"),
                QStringLiteral("• Forms that people finish"),
                QStringLiteral("• Testing your pages with real users"),
            },
            QStringLiteral("There are also chapters on accessibility, printing, search engines and keeping a "
                           "site fresh once it is live."),
            {},
            {},
            QStringLiteral(":/images/cover2.jpg"),
        },
        {
            Title(2),
            Byline(2),
            QStringLiteral("095418663X"),
            QStringLiteral("A step-by-step guide for anyone who has to build a small website and wants it to "
                           "make its visitors welcome. Three working web builders share what years of real "
                           "projects have taught them, from the first sketch to the day the site goes live, "
                           "including:"),
            {
                QStringLiteral("• Choosing a host and a domain name"),
                QStringLiteral("• Laying out pages with simple HTML"),
                QStringLiteral("• Style sheets for colour and type"),
                QStringLiteral("• Pictures that load quickly"),
                QStringLiteral("• Forms, guest books and feedback"),
                QStringLiteral("• Getting found by search engines"),
            },
            {},
            {},
            {},
            QStringLiteral(":/images/cover3.jpg"),
        },
    }};
    // Returns a reference to the static table, so a reference from Book stays valid for the whole
    // run.
    return books;
}

} // namespace

// Goes through the advert table rather than kTitles, so even this call builds all three adverts.
QString BookTitle(int book)
{
    return Book(book).title;
}

// at() throws std::out_of_range for a book outside 0 to 2. A negative number turns into a huge
// size_t, so it throws too.
const BookAdvert& Book(int book)
{
    return Books().at(static_cast<std::size_t>(book));
}

// Site supplies the address between the two fixed halves of the sentence.
QString AdvertFooter()
{
    return QStringLiteral("Download a free chapter from ") + Site()
        + QStringLiteral(" or order from your local bookshop.");
}

// A fixed paragraph with no title or site in it, built afresh on each call, like the other About
// paragraphs below.
QString AboutWhatItDoes()
{
    return QStringLiteral(
        "This program will help you pick a combination of colours you can use on your website based on the "
        "websafe colour palette, a set of colours that will render consistently across a wide range of "
        "browsers and hardware platforms.");
}

QString AboutHowToUse()
{
    return QStringLiteral(
        "There's a grid of nine boxes on the right which will display your colours. Click on one of these to "
        "pick the box you want to change. Then move the red, green and blue sliders on the left to mix in "
        "more or less of each colour. Underneath the colour grid, you'll see there's a grid showing you the "
        "colour numbers you (or your website designers) will need to know to put these colours on your site. "
        "(The numbers are in hexadecimal, so they will include letters). You can also click on these numbers "
        "to pick which colour you'd like to edit. There are buttons to colour all the boxes white, black or "
        "grey and there is a button to randomise all the colours.");
}

QString AboutAuthor()
{
    // Wraps each title in straight double quotes. The first book is named as written alone and the
    // other two as co-written, in keeping with their author counts.
    const auto quoted = [](int book) { return QLatin1Char('"') + BookTitle(book) + QLatin1Char('"'); };
    return QString::fromUtf8(kAuthor) + QStringLiteral(" is a website consultant and writer. He wrote ")
        + quoted(0) + QStringLiteral(" and co-wrote ") + quoted(1) + QStringLiteral(" and ") + quoted(2)
        + QStringLiteral(". Visit his web site, ") + Site()
        + QStringLiteral(", for free book chapters, an archive of his past articles and more software.");
}

QString AboutAdverts()
{
    return QStringLiteral(
        "Huewell includes adverts for books written and co-written by its author. There are no nag screens "
        "and no pop-ups you didn't ask for: please look at the adverts at your convenience through the menu "
        "at the top of the screen.");
}

QString AboutLicence()
{
    return QStringLiteral(
        "Huewell is free software, released under the MIT licence: you may use, copy, change and share it.");
}

} // namespace ui
