#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class ParticleSystem;
}  // namespace platform

namespace tessel {

// Shows the drops of the rain on the water: one ring for every drop the shower has let fall so far,
// while it falls.
class RR_RainRings : public platform::Behaviour {
public:
    platform::Ref<platform::ParticleSystem> rain;
    std::vector<platform::Ref<platform::Entity>> rings;

protected:
    void Update() override;
};

}  // namespace tessel
