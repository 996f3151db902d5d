#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace platform {

// Destroys at the end of the frame (or after a delay): until then the object stays in the hierarchy
// and its handles read as non-null.
void Destroy(Object* object, double delaySeconds = 0);
// Removes at once; an entity's children go first, from the last to the first.
void DestroyImmediate(Object* object);
void KeepAcrossLoads(Entity* entity);

// Look-ups over the current device's loaded scenes (and the objects kept across loads).
Entity* FindEntity(const std::string& name);        // active entities only
Entity* FindEntityByPath(const std::string& path);  // "TrackingSpace/CenterEyeAnchor"
Entity* FindWithTag(const std::string& tag);
std::vector<Entity*> FindAllWithTag(const std::string& tag);
std::vector<Component*> AllComponents(bool includeInactive);

// The first component of type T on an active entity, also when the component is disabled and before
// it wakes; in creation order.
template <typename T>
T* FindFirst() {
    for (Component* c : AllComponents(false)) {
        if (auto* typed = dynamic_cast<T*>(c)) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    for (Component* c : AllComponents(includeInactive)) {
        if (auto* typed = dynamic_cast<T*>(c)) {
            found.push_back(typed);
        }
    }
    return found;
}

}  // namespace platform
