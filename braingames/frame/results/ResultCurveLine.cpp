/*
 * Paints the result curve by sampling it at even steps of t and laying a quad along each piece. It
 * shares PointOnCurve with the marker, so line and marker follow the same path as long as both use
 * the same route.
 */
#include "braingames/frame/results/ResultCurveLine.h"

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "braingames/frame/results/Bezier.h"
#include "platform/ui/CanvasPainter.h"

namespace varnesse {

void ResultCurveLine::Paint(platform::ui::CanvasPainter& painter) const {
    const platform::Color color = DrawnColor();
    if (!route || route->ChildCount() < 6 || color.a <= 0.0f || width <= 0.0f) {
        return;
    }
    std::array<glm::vec3, 6> points{};
    for (int i = 0; i < 6; ++i) {
        // Points are brought into the graphic's own space, where width is measured; z is dropped
        // afterwards.
        points[static_cast<size_t>(i)] = entity()->InverseTransformPoint(route->GetChild(i)->Position());
    }
    // One quad per segment, widened across the segment's direction.
    std::vector<glm::vec2> triangles;
    glm::vec2 from(Bezier::PointOnCurve(points, 0.0f));
    for (int step = 1; step <= kSegments; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(kSegments);
        const glm::vec2 to(Bezier::PointOnCurve(points, t));
        const glm::vec2 along = to - from;
        // Two equal samples have no direction, and normalizing a zero vector would put NaN into
        // the triangles.
        if (glm::length(along) > 0.0f) {
            const glm::vec2 across = glm::normalize(glm::vec2(-along.y, along.x)) * (width / 2);
            // Each segment reaches half a width past its ends, so the joins at the bends stay closed.
            const glm::vec2 reach = glm::normalize(along) * (width / 2);
            // From (0, 0) to (10, 0) with width 6, the quad spans x from -3 to 13 and y from -3 to
            // 3.
            const glm::vec2 a = from - reach - across, b = from - reach + across;
            const glm::vec2 c = to + reach + across, d = to + reach - across;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
        from = to;
    }
    painter.Triangles(*entity(), triangles, {}, color);
}

}  // namespace varnesse
