#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Closes the see-all dropdown and brings back the button that opens it.
class HideDropdownButton : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> seeAllButton;
    platform::Ref<platform::Entity> dropdown;

    void ToggleVisibility();
};

}  // namespace tessel
