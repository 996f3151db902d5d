#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Entity;
}

namespace tessel {

// A marker on the floor a fixed distance ahead of the user, on the navigation mesh when asked. It
// moves late in each frame; where no ground is found under the probe point it stays where it was.
class ForwardOfUserReticle : public platform::Behaviour {
public:
    static constexpr float kGroundRayLength = 5.0f;
    static constexpr float kGroundSphereRadius = 0.5f;

    // Scene-set.
    bool RaycastNavMeshOnly = true;
    platform::Ref<platform::Entity> ReticleObject;
    platform::LayerMask LayersToRaycast = 1;
    float desiredDistanceFromPlayer = 2.25f;

    virtual void SetIsOn(bool isOn) { _isOn = isOn; }
    virtual bool IsOn() const { return _isOn; }
    void ToggleOnOff() { SetIsOn(!IsOn()); }

protected:
    void LateUpdate() override;

    bool _isOn = false;
};

}  // namespace tessel
