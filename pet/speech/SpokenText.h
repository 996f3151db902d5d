#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessel::SpokenText {

// The pieces between single spaces, empty ones kept: "a  b" gives "a", "", "b"; "" gives one
// empty piece.
std::vector<std::string> SplitAtSpaces(std::string_view text);
// The part before the first space; the whole text when it has none or begins with one.
std::string_view FirstWord(std::string_view text);
// The previous piece, a space and this one from the second piece on; the piece alone before.
std::string LastTwoWords(const std::vector<std::string>& pieces, size_t index);

}  // namespace tessel::SpokenText
