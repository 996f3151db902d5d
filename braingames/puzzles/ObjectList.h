#pragma once

#include <cstdint>
#include <vector>

namespace tessel {

// A PipeDream board pattern: the piece type of each cell.
struct ObjectList {
    std::vector<int32_t> r;
};

}  // namespace tessel
