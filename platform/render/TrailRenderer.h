#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Renderer.h"

namespace platform {

// The trail an object leaves behind as it moves: the world points it passed through during the last
// `time` seconds (scaled time), drawn with the renderer's material ("_Color", "_EmissionColor").
class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float minVertexDistance = 0.05f;
    float startWidth = 0.05f;
    float endWidth = 0.0f;

    // Forgets the points left so far.
    void Clear() { m_Points.clear(); }
    int PositionCount() const { return static_cast<int>(m_Points.size()); }
    std::vector<glm::vec3> Positions() const;
    // Notes the object's current position and drops the points older than `time`; its owner calls it
    // once a frame.
    void Sample();

protected:
    Bounds LocalBounds() const override;

private:
    struct Point {
        glm::vec3 position;
        double at;
    };
    std::vector<Point> m_Points;
};

}  // namespace platform
