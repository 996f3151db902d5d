#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessel::kit {

// A text whose capital letters are too small where it is read, or whose canvas says nowhere how far
// its reader is (then `degrees` is 0).
struct SmallText {
    std::string path;
    std::string text;
    int32_t fontSize = 0;
    float degrees = 0;
};

// Every interface text of the current device's loaded scenes, inactive ones included, judged by the
// angle its capitals make at the reading distance marked above it (see ReadingDistance) against the
// kit's minimum.
std::vector<SmallText> TextsTooSmallToRead();

}  // namespace tessel::kit
