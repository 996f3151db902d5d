#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace platform {
class Entity;
}

namespace platform::ui {

class RectTransform;

// Clips what lies under its entity to the entity's own rectangle: the canvas painter drops the parts
// of those graphics that fall outside it, and the pointer does not hit them there. Put it on the
// viewport of a scrolling list, so that items scrolled past its ends do not hang outside its frame.
// One per entity; clips nest (a graphic shows only inside every enabled clip above it); a disabled
// clip, or one without a rect transform, clips nothing. Canvases without one draw and hit as before.
class RectClip : public Behaviour {
public:
    // Whether a world point, taken onto the rectangle's plane, lies inside it (true when this clip
    // clips nothing).
    bool Contains(const glm::vec3& world) const;
    // The signed distances of a world point inside the rectangle's four edges (left, right, bottom,
    // top), in the rectangle's own units: all of them are at least 0 exactly for a point inside.
    glm::vec4 EdgeDistances(const glm::vec3& world) const;
    // Whether this clip takes part in drawing and hits now.
    bool Clips() const;

    // Whether the pointer may hit `entity` at the world point: inside every clip above it (and on it)
    // up to and including `stopAt`, the canvas being hit.
    static bool AllowsHit(const Entity& entity, const glm::vec3& world, const Entity* stopAt);
};

}  // namespace platform::ui
