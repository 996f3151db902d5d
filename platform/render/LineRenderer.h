/*
 * Keeps the points and look of a line drawn by a renderer. Points are replaced as a whole, or the
 * count is set first and each one filled in by index; LocalBounds then works from the same list.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

// A polyline with widths and colours from its start to its end.
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    // Keeps the existing points, adds new ones at zero and treats a negative count as 0.
    void SetPositionCount(int count) {
        m_Positions.resize(static_cast<size_t>(count < 0 ? 0 : count), glm::vec3(0.0f));
    }
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, const glm::vec3& position);
    const std::vector<glm::vec3>& Positions() const { return m_Positions; }
    void SetPositions(std::vector<glm::vec3> positions) { m_Positions = std::move(positions); }

    // Says which space the points are in; LocalBounds converts them only when this is true.
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

protected:
    Bounds LocalBounds() const override;

private:
    std::vector<glm::vec3> m_Positions{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
};

}  // namespace platform
