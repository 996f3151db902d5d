#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// On a networked container another player owns: hangs that player's avatar under the container as
// soon as the avatar exists, then removes itself.
class AssignAvatarToContainer : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> m_Avatar;
    bool _Assigned = false;

protected:
    void Update() override;
};

}  // namespace tessel
