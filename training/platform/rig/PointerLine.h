#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/LineRenderer.h"

namespace tessel {

// The ray of a pointer: a line from the pointer's origin (point 0, never moved) to what it points at.
class PointerLine : public platform::Behaviour {
public:
    platform::Ref<platform::LineRenderer> _lineRenderer;
    float _offsetZ = 0.0f;

    // Point 1 goes to a world point (in the line's local space).
    void UpdateTarget(const glm::vec3& worldPoint);
    // Point 1 goes back to the local origin.
    void Reset();
    void Enable(bool enable);
    bool IsEnabled() const;
};

}  // namespace tessel
