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
    if (space == std::string_view::npos)
        return std::string(name.substr(0, 1)) + ". ";
    return std::string(name.substr(0, 1)) + ". " + std::string(name.substr(space + 1));
}

} // namespace

std::string Byline(const Book& book)
{
    std::vector<std::string> names;
    for (std::string_view author : book.authors) {
        if (!author.empty())
            names.emplace_back(author);
    }
    if (names.size() > 2) {
        for (std::string& name : names)
            name = Initialled(name);
    }
    std::string line = "by ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            line += i + 1 == names.size() ? " & " : ", ";
        line += names[i];
    }
    return line;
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
    return std::string(kAuthor) + " is a website consultant and writer. He wrote " + Quoted(kBooks[0])
        + " and co-wrote " + Quoted(kBooks[1]) + " and " + Quoted(kBooks[2]) + ". Visit his web site, "
        + std::string(kSite) + ", for free book chapters, an archive of his past articles and more software.";
}

} // namespace design
