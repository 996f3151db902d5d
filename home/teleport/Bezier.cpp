/*
 * While there is a target, moves three control points each frame and traces the curve between them
 * with short raycasts, writing the line's points as it goes. The first hit ends the line and
 * becomes the end point; the flag tells whether the latest drawing had one.
 */
#include "home/teleport/Bezier.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"

namespace tessel {

void Bezier::Awake() {
    lineRenderer = entity()->GetComponent<platform::LineRenderer>();
}

// The distance is not clamped here: a target 10 units away gives a step of 10, which comes down to
// 7.5 once an extension factor is set. A null target stops the updates.
void Bezier::SetNewTarget(platform::Entity* target) {
    m_Target = target;
    if (target) {
        m_ExtendStep = glm::distance(entity()->Position(), target->Position());
    }
}

void Bezier::ToggleDraw(bool draw) {
    if (platform::LineRenderer* line = lineRenderer.Get()) {
        line->SetEnabled(draw);
    }
}

void Bezier::Update() {
    if (!m_Target) {
        return;
    }
    // The points are placed before the step changes, so a new step shows in the next frame's
    // curve.
    UpdateControlPoints();
    Extend(static_cast<float>(platform::Time::DeltaTime()));
    if (platform::LineRenderer* line = lineRenderer.Get(); line && line->Enabled()) {
        DrawCurve();
    }
}

void Bezier::UpdateControlPoints() {
    glm::vec3 start = entity()->Position();
    controlPoints[0] = start;
    controlPoints[1] = start + entity()->Forward() * m_ExtendStep * 0.5f;
    controlPoints[2] = m_Target->Position();
}

void Bezier::Extend(float seconds) {
    if (extensionFactor != 0.0f) {
        m_ExtendStep =
            std::clamp(m_ExtendStep + seconds * extensionFactor * 2.0f, kMinExtendStep, kMaxExtendStep);
    }
}

glm::vec3 Bezier::CurvePoint(float t) const {
    float u = 1.0f - t;
    return u * u * controlPoints[0] + 2.0f * u * t * controlPoints[1] + t * t * controlPoints[2];
}

// Needs a live line, which Update has checked. The point count grows with the loop, so a hit in
// segment 10 leaves exactly 11 points.
void Bezier::DrawCurve() {
    platform::LineRenderer& line = *lineRenderer;
    line.SetPositionCount(1);
    line.SetPosition(0, controlPoints[0]);
    glm::vec3 beforePrevious = controlPoints[0];
    glm::vec3 previous = controlPoints[0];
    for (int32_t i = 1; i <= SEGMENT_COUNT; ++i) {
        line.SetPositionCount(i + 1);
        glm::vec3 candidate;
        // The last point continues the previous segment's heading instead of ending on the target;
        // without a heading it repeats the previous point, which avoids dividing by zero.
        if (i == SEGMENT_COUNT) {
            glm::vec3 heading = previous - beforePrevious;
            float length = glm::length(heading);
            candidate = length > 0.0f ? previous + heading / length * kOvershoot : previous;
        } else {
            candidate = CurvePoint(static_cast<float>(i) / static_cast<float>(SEGMENT_COUNT));
        }
        glm::vec3 step = candidate - previous;
        float distance = glm::length(step);
        platform::RaycastHit hit;
        if (distance > 0.0f && platform::Physics::Raycast(previous, step / distance, &hit, distance)) {
            line.SetPosition(i, hit.point);
            endpoint = hit.point;
            endPointDetected = true;
            return;
        }
        line.SetPosition(i, candidate);
        endPointDetected = false;
        beforePrevious = previous;
        previous = candidate;
    }
}

}  // namespace tessel
