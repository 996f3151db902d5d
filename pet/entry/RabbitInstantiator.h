#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

// On the pet's experience object, which the room's experience host creates for everybody: the
// device that owns that object creates the experience itself (room glue, player facade, panel) as
// a networked object, and removes it for everybody when the experience object goes.
class RabbitInstantiator : public platform::Behaviour {
public:
    // Scene-set: the template of the experience.
    std::string m_MurmelhopPrefab;
    platform::Ref<platform::Entity> rabbitExperience;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tessel
