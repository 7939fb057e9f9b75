/*
 * Builds the advert and About texts from the book table: a byline from a book's non-empty author
 * names, the ISBN and footer lines, and the About paragraph that sorts the books into written
 * alone and co-written.
 */
#include "texts.h"

#include <vector>

namespace design {

namespace {

std::string Quoted(const Book& book)
{
    return '"' + std::string(book.title) + '"';
}

// "Ravi Castell" as "R. Castell".
std::string Initialled(std::string_view name)
{
    const std::size_t space = name.find(' ');
    // A name without a space keeps only its initial, "Clara" giving "C. ". Otherwise everything
    // after the first space is kept.
    if (space == std::string_view::npos)
        return std::string(name.substr(0, 1)) + ". ";
    return std::string(name.substr(0, 1)) + ". " + std::string(name.substr(space + 1));
}

// The items in order, the last two joined by last and the others by commas.
std::string Joined(const std::vector<std::string>& items, std::string_view last)
{
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            joined += i + 1 == items.size() ? last : ", ";
        joined += items[i];
    }
    return joined;
}

} // namespace

std::string Byline(const Book& book)
{
    std::vector<std::string> names;
    for (std::string_view author : book.authors) {
        if (!author.empty())
            names.emplace_back(author);
    }
    // Only a book with three named authors is initialled: "by T. Wrenfield, R. Castell & J.
    // Emberly".
    if (names.size() > 2) {
        for (std::string& name : names)
            name = Initialled(name);
    }
    return "by " + Joined(names, " & ");
}

std::string IsbnLine(const Book& book)
{
    return "ISBN " + std::string(book.isbn);
}

std::string AdvertFooter()
{
    return "Download a free chapter from " + std::string(kSite) + " or order from your local bookshop.";
}

std::string AboutAuthor()
{
    // The books he wrote alone, then those he co-wrote.
    std::vector<std::string> wrote, coWrote;
    for (const Book& book : kBooks)
        (book.authors[1].empty() ? wrote : coWrote).push_back(Quoted(book));
    std::string books = "He wrote " + Joined(wrote, " and ");
    if (!coWrote.empty())
        books += " and co-wrote " + Joined(coWrote, " and ");
    return std::string(kAuthor) + " is a website consultant and writer. " + books + ". Visit his web site, "
        + std::string(kSite) + ", for free book chapters, an archive of his past articles and more software.";
}

} // namespace design
