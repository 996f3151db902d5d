#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// A flat decoration that turns, once, to face the scene's "Target_Billboard" across the floor.
class Bilboard : public platform::Behaviour {
public:
    static constexpr const char* kTargetName = "Target_Billboard";

    platform::Ref<platform::Entity> target;

protected:
    void Start() override;
};

}  // namespace tessel
