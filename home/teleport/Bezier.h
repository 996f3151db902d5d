#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class LineRenderer;
}  // namespace platform

namespace tessel {

// The teleport arc: a quadratic curve from this object, bulging along its forward direction, to the
// target, drawn by the line on the same object in SEGMENT_COUNT segments. The drawing stops at the
// first collider a segment crosses (the end point); an arc that meets nothing runs 2 units past its
// second-to-last point.
class Bezier : public platform::Behaviour {
public:
    static constexpr float kMinExtendStep = 2.5f;
    static constexpr float kMaxExtendStep = 7.5f;
    // How far the last point reaches past the one before it.
    static constexpr float kOvershoot = 2.0f;

    // True when the last drawing ended on a collider.
    bool endPointDetected = false;
    platform::Ref<platform::Entity> m_Target;
    // The length factor of the middle control point.
    float m_ExtendStep = kMinExtendStep;
    int32_t SEGMENT_COUNT = 50;

    glm::vec3 EndPoint() const { return endpoint; }
    // -1, 0 or +1: the arc shortens, keeps or lengthens its bulge at 2 units per second.
    void SetExtensionFactor(float factor) { extensionFactor = factor; }
    void SetNewTarget(platform::Entity* target);
    void ToggleDraw(bool draw);
    const std::array<glm::vec3, 3>& ControlPoints() const { return controlPoints; }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateControlPoints();
    void Extend(float seconds);
    void DrawCurve();
    glm::vec3 CurvePoint(float t) const;

    glm::vec3 endpoint{0.0f};
    float extensionFactor = 0.0f;
    std::array<glm::vec3, 3> controlPoints{};
    platform::Ref<platform::LineRenderer> lineRenderer;
};

}  // namespace tessel
