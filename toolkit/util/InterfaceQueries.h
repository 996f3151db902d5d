#pragma once

#include <vector>

#include "platform/core/Entity.h"

namespace Kettleforge {

// Look-ups of components by an interface they implement (interfaces are not components, so the
// entity's typed look-ups do not take them).

template <typename I>
I* GetInterface(const platform::Entity* entity) {
    if (!entity) {
        return nullptr;
    }
    for (platform::Component* c : entity->GetComponents<platform::Component>()) {
        if (auto* found = dynamic_cast<I*>(c)) {
            return found;
        }
    }
    return nullptr;
}

// In component order on the entity itself.
template <typename I>
std::vector<I*> GetInterfaces(const platform::Entity* entity) {
    std::vector<I*> found;
    if (!entity) {
        return found;
    }
    for (platform::Component* c : entity->GetComponents<platform::Component>()) {
        if (auto* typed = dynamic_cast<I*>(c)) {
            found.push_back(typed);
        }
    }
    return found;
}

// The entity and its descendants, pre-order (active ones only unless includeInactive).
template <typename I>
std::vector<I*> GetInterfacesInChildren(const platform::Entity* entity, bool includeInactive = false) {
    std::vector<I*> found;
    if (!entity) {
        return found;
    }
    for (platform::Component* c : entity->GetComponentsInChildren<platform::Component>(includeInactive)) {
        if (auto* typed = dynamic_cast<I*>(c)) {
            found.push_back(typed);
        }
    }
    return found;
}

// The entity and its ancestors.
template <typename I>
I* GetInterfaceInParent(const platform::Entity* entity) {
    for (const platform::Entity* e = entity; e; e = e->Parent()) {
        if (I* found = GetInterface<I>(e)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Kettleforge
