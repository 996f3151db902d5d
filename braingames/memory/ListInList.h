#pragma once

#include <string>
#include <vector>

namespace tessel {

// One group of look-alike symbols, set in the game's template: the names of the symbols' object
// templates. Empty when created.
struct ListInList {
    std::vector<std::string> obj;
};

}  // namespace tessel
