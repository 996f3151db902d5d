#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Kettleforge {

class MathUtils {
public:
    // Even-odd test after a bounding-box check; a polygon without points contains nothing.
    static bool IsPointInPolygon(glm::vec2 p, const std::vector<glm::vec2>& polygon);
    // The largest multiple of quantity not above f. A quantity that is not positive is refused
    // (logged, 0); results beyond the 32-bit range saturate.
    static int32_t QuantizeFloatToInt(float f, int32_t quantity);
};

}  // namespace Kettleforge
