#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/PerDevice.h"

namespace tessel {

// Start positions of boards of other sizes, by size key ("10x8"): lists of square codes row by row from
// the top-left square. A size asked for the first time gets the standard pieces centred on its rows.
class cgCustomBoardSettings {
public:
    static inline platform::PerDevice<std::map<std::string, std::vector<int8_t>>> PiecePlacements;

    static std::string GetKey(int32_t width, int32_t height);
    // Keeps the first list stored under a size.
    static void AddPiecePlacement(int32_t width, int32_t height, std::vector<int8_t> placements);
    static const std::vector<int8_t>& GetPiecePlacements(int32_t width, int32_t height);

private:
    static std::vector<int8_t> _generate(int32_t width, int32_t height);
};

}  // namespace tessel
