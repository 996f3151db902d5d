#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/events/Ray.h"

namespace platform::events {

// What the pointer layer needs of a camera: a pose (its entity), a pixel area, a field of view and
// a culling mask. It works as an event camera also while the component is disabled (a hidden helper
// camera that renders nothing can still turn screen points into rays).
class EventCamera : public Behaviour {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int32_t cullingMask = -1;  // every layer
    int pixelWidth = 1440;
    int pixelHeight = 1600;

    glm::vec2 PixelCenter() const { return {pixelWidth / 2, pixelHeight / 2}; }
    // A ray from the camera through a point in pixels ((0, 0) bottom left).
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // Pixels (x, y) and the depth along the camera's forward axis (z).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    Ray ForwardRay() const;
};

}  // namespace platform::events
