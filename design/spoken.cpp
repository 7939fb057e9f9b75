/*
 * Builds the strings a screen reader hears for the main window: a hex code with an optional
 * selected mark, a level, a selection report, and a command report that sums up the grid's colours
 * before naming the selected box.
 */
#include "spoken.h"

#include <algorithm>
#include <vector>

namespace design::spoken {

std::string Described(std::string_view hexCode, bool selected)
{
    std::string text(hexCode);
    if (selected)
        text += ", selected";
    return text;
}

std::string Level(std::string_view caption)
{
    return "Level " + std::string(caption);
}

std::string Selection(std::string_view boxName, std::string_view hexCode)
{
    return std::string(boxName) + " selected, " + std::string(hexCode) + '.';
}

std::string CommandResult(std::span<const std::string> hexCodes, int selected, std::string_view selectedName)
{
    // Keeps each code once, in order of first appearance: FFFFFF, 000000, FFFFFF gives two, so
    // "Boxes FFFFFF and 000000." With no codes at all the text is "Boxes recoloured."
    std::vector<std::string> distinct;
    for (const std::string& code : hexCodes) {
        if (std::find(distinct.begin(), distinct.end(), code) == distinct.end())
            distinct.push_back(code);
    }
    std::string text;
    if (distinct.size() == 1)
        text = "All boxes " + distinct[0] + '.';
    else if (distinct.size() == 2)
        text = "Boxes " + distinct[0] + " and " + distinct[1] + '.';
    else
        text = "Boxes recoloured.";
    // A selection outside the codes, such as -1, ends the report after the grid sentence.
    if (selected < 0 || selected >= int(hexCodes.size()))
        return text;
    // One colour for all needs no repeating for the selected box.
    if (distinct.size() == 1)
        return text + ' ' + std::string(selectedName) + " selected.";
    return text + ' ' + Selection(selectedName, hexCodes[std::size_t(selected)]);
}

} // namespace design::spoken
