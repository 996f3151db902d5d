#pragma once

#include <cstdint>

#include "platform/math/Color.h"

namespace platform::testing {

// Which of red, green and blue clearly leads in a pixel: 'r', 'g', 'b', or '-' for none.
inline char DominantChannel(int r, int g, int b) {
    if (r > g + 60 && r > b + 60)
        return 'r';
    if (g > r + 60 && g > b + 60)
        return 'g';
    if (b > r + 60 && b > g + 60)
        return 'b';
    return '-';
}

inline char DominantChannel(Color32 pixel) {
    return DominantChannel(pixel.r, pixel.g, pixel.b);
}

}  // namespace platform::testing
