#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace platform {
class Entity;
}

namespace tessel {

// Gives a dropdown's list or blocker canvas the pointer kit's graphic raycaster in place of the plain
// one, so that the laser and the reticle reach it.
void UseKitRaycaster(platform::Entity& canvas);

// Makes the option list a dropdown creates under this object answer the laser and the reticle: the
// newest child's plain graphic raycaster is swapped for the pointer kit's.
class DropdownMonitor : public platform::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnChildrenChanged();
    platform::EventToken m_Token = 0;
};

}  // namespace tessel
