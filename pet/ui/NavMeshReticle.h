#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Entity;
}

namespace tessel {

// What the floor markers share: the marker object, the layers their rays hit, whether the marker
// snaps onto the navigation mesh, and the switch that shows and moves it.
class NavMeshReticle : public platform::Behaviour {
public:
    // Scene-set.
    bool RaycastNavMeshOnly = true;
    platform::Ref<platform::Entity> ReticleObject;
    platform::LayerMask LayersToRaycast = 1;

    virtual void SetIsOn(bool isOn) { _isOn = isOn; }
    virtual bool IsOn() const { return _isOn; }
    void ToggleOnOff() { SetIsOn(!IsOn()); }

protected:
    bool _isOn = false;
};

}  // namespace tessel
