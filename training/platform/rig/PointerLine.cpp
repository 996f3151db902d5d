/*
 * Stretches a line's second point to a target or folds it back, doing nothing if the line has
 * fewer than two points.
 */
#include "training/platform/rig/PointerLine.h"

namespace tessel {

void PointerLine::UpdateTarget(const glm::vec3& worldPoint) {
    platform::LineRenderer* line = _lineRenderer.Get();
    if (line && line->PositionCount() >= 2) {
        line->SetPosition(1, line->entity()->InverseTransformPoint(worldPoint));
    }
}

void PointerLine::Reset() {
    platform::LineRenderer* line = _lineRenderer.Get();
    if (line && line->PositionCount() >= 2) {
        line->SetPosition(1, glm::vec3(0.0f));
    }
}

void PointerLine::Enable(bool enable) {
    // Switches the whole entity, not just the renderer, and IsEnabled reads the same flag.
    entity()->SetActive(enable);
}

bool PointerLine::IsEnabled() const {
    return entity()->ActiveSelf();
}

}  // namespace tessel
