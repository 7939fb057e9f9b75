#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The three advertised books, in the order of the Adverts menu. A title is
// both the menu entry's caption and the caption of the window it opens.
inline constexpr int kBookCount = 3;
QString BookTitle(int book);

// Everything an advert window says about one book. Texts a book's window
// does not show (the closing sentence, the review) are empty.
struct BookAdvert {
    QString title;
    QString byline; // "by " and the authors
    QString isbn; // the ten characters, no hyphens
    QString introduction; // ends with the colon that leads into the topics
    QStringList topics; // one line each
    QString closing; // further subjects, after the topics
    QString review; // a quotation, in double quotes
    QString reviewSource; // the magazine that printed it
    QString cover; // resource path of the cover picture
};
const BookAdvert& Book(int book);

// The invitation along the foot of every advert window.
QString AdvertFooter();

// The About window's paragraphs.
QString AboutWhatItDoes();
QString AboutHowToUse();
QString AboutAuthor();
QString AboutAdverts();
QString AboutLicence();

} // namespace ui
