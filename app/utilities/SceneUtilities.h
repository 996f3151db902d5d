#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"

namespace tessel {

// Destroys its object this many seconds of game time after it starts.
class DestroyWithDelay : public platform::Behaviour {
public:
    float m_Delay = 3.0f;

protected:
    void Start() override;
};

// Removes, at once, a new last child whose name contains "blocker" (in any case).
class DestroyBlocker : public platform::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnChildrenChanged();
    platform::EventToken m_Listener{};
};

// Quits the application while the Escape key is held.
class Exit : public platform::Behaviour {
protected:
    void Update() override;
};

// Turns its object every frame to look the way the main camera looks, flattened onto the floor: a
// billboard that only turns about the vertical.
class FaceCamera : public platform::Behaviour {
protected:
    void Update() override;
};

namespace SceneObjectExtensions {
// Whether the object is active in the scene hierarchy.
inline bool GetActive(const platform::Entity* object) {
    return object && object->ActiveInHierarchy();
}
}  // namespace SceneObjectExtensions

namespace ComponentExtensions {
// The T on the component's object, added when there is none.
template <typename T>
T* GetOrAddComponent(platform::Component* component) {
    platform::Entity* object = component->entity();
    if (T* existing = object->GetComponent<T>()) {
        return existing;
    }
    return object->AddComponent<T>();
}
}  // namespace ComponentExtensions

}  // namespace tessel
