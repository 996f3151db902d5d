/*
 * Moves an entity to another one's place in the hierarchy, or removes an entity's children either
 * at the end of the frame or at once.
 */
#include "toolkit/util/TransformExtensions.h"

#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace Kettleforge::Extensions {

void TransformExtensions::Copy(platform::Entity* transform, const platform::Entity* other) {
    if (!transform || !other || transform == other) {
        return;
    }
    // The other's parent would then be this entity or one of its descendants, so the move would
    // make a cycle.
    if (other->IsChildOf(transform)) {
        platform::Log::Error("Cannot copy the placement of '" + other->Name() + "' onto its own ancestor");
        return;
    }
    int siblingIndex = other->SiblingIndex();
    transform->SetParent(other->Parent());
    transform->SetSiblingIndex(siblingIndex);
    // World values are set after the parent change, so they hold under the new parent; the local
    // scale can be copied as it is because both now share that parent.
    transform->SetPositionAndRotation(other->Position(), other->Rotation());
    transform->SetLocalScale(other->LocalScale());
}

void TransformExtensions::Copy(platform::Entity* transform, const platform::Component* other) {
    if (other) {
        Copy(transform, other->entity());
    }
}

platform::Entity* TransformExtensions::Clear(platform::Entity* transform) {
    if (!transform) {
        return nullptr;
    }
    for (platform::Entity* child : transform->Children()) {
        platform::Destroy(child);
    }
    return transform;
}

platform::Entity* TransformExtensions::ClearImmediate(platform::Entity* transform) {
    if (!transform) {
        return nullptr;
    }
    // The count shrinks with each pass, so it is read again instead of walking a list that changes
    // underneath.
    while (transform->ChildCount() > 0) {
        platform::DestroyImmediate(transform->GetChild(transform->ChildCount() - 1));
    }
    return transform;
}

}  // namespace Kettleforge::Extensions
