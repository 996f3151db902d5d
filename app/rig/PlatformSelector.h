#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Shows the objects of one headset family and hides the other's (bound to controls).
class PlatformSelector : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> QuestSupport;
    platform::Ref<platform::Entity> GoSupport;

    void SetPlatformQuest();
    void SetPlatformGo();
};

}  // namespace tessel
