#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Opens the see-all dropdown in its own place.
class SeeAllButton : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> target;

    void ToggleVisibility();
};

}  // namespace tessel
