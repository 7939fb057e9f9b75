/*
 * Gives each book number, 0 to 2, its title; any other number makes at() throw std::out_of_range.
 */
#include "books.h"

#include <array>

namespace ui {

QString BookTitle(int book)
{
    static const std::array<const char*, kBookCount> titles = {
        "The Quiet Homepage",
        "Plain Pages, Clear Sites",
        "Building the Friendly Website",
    };
    return QString::fromUtf8(titles.at(static_cast<std::size_t>(book)));
}

} // namespace ui
