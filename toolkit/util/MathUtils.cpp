/*
 * Tests points against polygons and rounds floats down to integer multiples, settling empty,
 * invalid and extreme input before it can reach the arithmetic.
 */
#include "toolkit/util/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log/Log.h"

namespace Kettleforge {

bool MathUtils::IsPointInPolygon(glm::vec2 p, const std::vector<glm::vec2>& polygon) {
    if (polygon.empty()) {
        return false;
    }
    glm::vec2 min = polygon.front();
    glm::vec2 max = polygon.front();
    for (const glm::vec2& q : polygon) {
        min = glm::min(min, q);
        max = glm::max(max, q);
    }
    if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) {
        return false;
    }
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[j];
        // The first condition skips horizontal edges, so the division by b.y - a.y never sees
        // zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

int32_t MathUtils::QuantizeFloatToInt(float f, int32_t quantity) {
    if (quantity <= 0) {
        platform::Log::Error("QuantizeFloatToInt needs a positive quantity, got " + std::to_string(quantity));
        return 0;
    }
    // floor rounds toward negative infinity: -7 with quantity 5 gives -2 * 5 = -10.
    double quantised = std::floor(static_cast<double>(f) / quantity) * quantity;
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(quantised)) {
        return 0;
    }
    quantised = std::clamp(quantised, static_cast<double>(std::numeric_limits<int32_t>::min()),
                           static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(quantised);
}

}  // namespace Kettleforge
