#pragma once

#include "platform/core/Component.h"
#include "platform/core/Entity.h"

namespace Kettleforge::Extensions {

// Placement and hierarchy helpers on entities (which carry their transforms).
struct TransformExtensions {
    // Puts the entity where the other one is: same parent, the other's sibling place (taken before
    // moving, so the other moves one place down), world position and rotation, local scale.
    static void Copy(platform::Entity* transform, const platform::Entity* other);
    static void Copy(platform::Entity* transform, const platform::Component* other);
    // Destroys every child at the end of the frame; answers the entity (null for null).
    static platform::Entity* Clear(platform::Entity* transform);
    // Destroys every child at once, the last child first; answers the entity (null for null).
    static platform::Entity* ClearImmediate(platform::Entity* transform);
};

}  // namespace Kettleforge::Extensions
