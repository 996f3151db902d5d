#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace relay {
class NetworkView;
}
}  // namespace platform

namespace tessel {

// Shows its target only to the person who owns the running experience.
class SetVisibleBasedOnOwnership : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> target;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::relay::NetworkView> experienceView;
};

}  // namespace tessel
