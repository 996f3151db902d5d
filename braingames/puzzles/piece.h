#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"

namespace tessel {

// A pipe piece of PipeDream (or an end): per side, up 0, right 1, down 2, left 3, whether it is open (1).
class piece : public platform::Component {
public:
    std::array<int32_t, 4> values{};

    bool Open(int32_t side) const { return values[static_cast<size_t>(side)] == 1; }
    // A quarter turn clockwise: the left side becomes the top, the top the right, and so on.
    void RotateValues();
};

}  // namespace tessel
