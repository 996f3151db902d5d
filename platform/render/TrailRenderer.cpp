/*
 * Keeps a time-limited list of world positions, oldest first. Sample ages and extends it, and
 * Positions and LocalBounds read it.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace platform {

std::vector<glm::vec3> TrailRenderer::Positions() const {
    std::vector<glm::vec3> positions;
    positions.reserve(m_Points.size());
    for (const Point& point : m_Points) {
        positions.push_back(point.position);
    }
    return positions;
}

void TrailRenderer::Sample() {
    if (!entity()) {
        return;
    }
    const double now = Time::Now();
    // Expiry runs before the distance test, so an object at rest whose points have all aged out
    // gets a fresh point where it stands.
    std::erase_if(m_Points, [&](const Point& point) { return now - point.at > time; });
    const glm::vec3 position = entity()->Position();
    // Squared lengths spare a square root: 0.05 is compared as 0.0025. Distance is measured from
    // the last kept point, so slow movement adds up over frames until it earns a point.
    if (m_Points.empty() ||
        glm::dot(position - m_Points.back().position, position - m_Points.back().position) >=
            minVertexDistance * minVertexDistance) {
        m_Points.push_back({position, now});
    }
}

Bounds TrailRenderer::LocalBounds() const {
    if (m_Points.empty()) {
        return Bounds();
    }
    // Starting from the first point keeps the object's origin out of the box unless the trail
    // passes there. Points are stored in world space and converted with the object's present
    // transform.
    Bounds box(entity()->InverseTransformPoint(m_Points.front().position), glm::vec3(0.0f));
    for (const Point& point : m_Points) {
        box.Encapsulate(entity()->InverseTransformPoint(point.position));
    }
    return box;
}

}  // namespace platform
