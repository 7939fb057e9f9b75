/*
 * Converts the design's texts for the About and advert windows into QStrings afresh on each call,
 * with one inline function for each text and Book gathering a whole advert.
 */
#pragma once

// The texts of the About and advert windows as QStrings, read from their
// design (design/texts.h), for tests that hold the windows against them.

#include "texts.h"

#include <QString>
#include <QStringList>

namespace texts {

// Converts exactly the view's length rather than reading up to a NUL, so a view into a longer
// string gives only its own characters, read as UTF-8.
inline QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline constexpr int kBookCount = design::kBookCount;

struct BookAdvert {
    QString title;
    QString byline;
    QString isbn;
    QString introduction;
    QStringList topics;
    QString closing;
    QString review;
    QString reviewSource;
};

// `book` indexes design::kBooks, and at() throws std::out_of_range outside 0 to kBookCount - 1.
// Topics are left empty in the initializer and filled after it, taking only the first topicCount()
// entries of b.topics.
inline BookAdvert Book(int book)
{
    const design::Book& b = design::kBooks.at(static_cast<std::size_t>(book));
    // Byline builds a std::string rather than handing out a view, so it goes through
    // fromStdString, which also reads UTF-8.
    BookAdvert advert {Q(b.title), QString::fromStdString(design::Byline(b)), Q(b.isbn), Q(b.introduction),
        {}, Q(b.closing), Q(b.review), Q(b.reviewSource)};
    for (int i = 0; i < b.topicCount(); ++i)
        advert.topics << Q(b.topics.at(static_cast<std::size_t>(i)));
    return advert;
}

inline QString BookTitle(int book)
{
    return Q(design::kBooks.at(static_cast<std::size_t>(book)).title);
}

inline QString AdvertFooter()
{
    return QString::fromStdString(design::AdvertFooter());
}

inline QString AboutAuthor()
{
    return QString::fromStdString(design::AboutAuthor());
}

inline QString AboutWhatItDoes()
{
    return Q(design::kAboutWhatItDoes);
}

inline QString AboutHowToUse()
{
    return Q(design::kAboutHowToUse);
}

inline QString AboutAdverts()
{
    return Q(design::kAboutAdverts);
}

inline QString AboutLicence()
{
    return Q(design::kAboutLicence);
}

} // namespace texts
