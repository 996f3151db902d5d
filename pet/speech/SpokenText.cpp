/*
 * Cuts text into words at the space character alone, so tabs and punctuation stay inside the
 * pieces.
 */
#include "pet/speech/SpokenText.h"

namespace tessel::SpokenText {

std::vector<std::string> SplitAtSpaces(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ', start)) {
        pieces.emplace_back(text.substr(start, space - start));
        start = space + 1;
    }
    // The tail is added even when empty, so there is one piece more than there are spaces: "a "
    // gives "a" and "".
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string_view FirstWord(std::string_view text) {
    const size_t space = text.find(' ');
    if (space == std::string_view::npos || space == 0) {
        return text;
    }
    return text.substr(0, space);
}

std::string LastTwoWords(const std::vector<std::string>& pieces, size_t index) {
    if (index == 0) {
        return pieces.at(0);
    }
    return pieces.at(index - 1) + " " + pieces.at(index);
}

}  // namespace tessel::SpokenText
