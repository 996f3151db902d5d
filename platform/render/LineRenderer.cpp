/*
 * Reads and writes single points of the polyline by index and boxes them all for the renderer. An
 * index outside the list reads as zero and writes nothing, so the list never grows here.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Entity.h"

namespace platform {

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? m_Positions[static_cast<size_t>(index)] : glm::vec3(0.0f);
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index >= 0 && index < PositionCount()) {
        m_Positions[static_cast<size_t>(index)] = position;
    }
}

Bounds LineRenderer::LocalBounds() const {
    if (m_Positions.empty()) {
        return Bounds();
    }
    // World-space points are brought into the entity's space, because the box returned is a local
    // one.
    auto local = [this](const glm::vec3& p) {
        return useWorldSpace && entity() ? entity()->InverseTransformPoint(p) : p;
    };
    // Starts at the first point, so the box does not take in the origin of a line that lies
    // elsewhere.
    Bounds box(local(m_Positions.front()), glm::vec3(0.0f));
    for (const auto& p : m_Positions) {
        box.Encapsulate(local(p));
    }
    return box;
}

}  // namespace platform
