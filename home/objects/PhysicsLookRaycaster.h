#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace tessel {

class IPhysicalInteractable;

// The gaze: each frame a ray from the main camera along its forward direction finds the nearest
// collider, and the room object on it (if any) becomes the one looked at. The one looked at before
// hears OnLookAway first, then the new one OnLook.
class PhysicsLookRaycaster : public platform::Behaviour {
public:
    // Layers the gaze ray hits.
    int32_t m_RaycastLayers = -1;
    // The hits of the last cast, nearest first.
    std::vector<platform::RaycastHit> _Hits;

    // The object looked at, or null.
    IPhysicalInteractable* CurrentLookObject() const;

protected:
    void Update() override;

private:
    void LookAt(IPhysicalInteractable* looked);

    // The component that is the object looked at, so a removed one reads as none.
    platform::Ref<platform::Component> m_CurrentLookObject;
};

}  // namespace tessel
