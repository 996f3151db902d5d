#pragma once

#include "platform/core/Ref.h"
#include "training/platform/screens/GameButton.h"

namespace platform {
class Entity;
}

namespace tessel {

// A card of the workout of the day: locked until the games before it are played, completed after.
class GameButtonWorkout : public GameButton {
public:
    // Set in the template.
    platform::Ref<platform::Entity> _iconLocked;
    platform::Ref<platform::Entity> _iconCompleted;

    void SetLocked(bool locked);
    void SetCompleted(bool completed);
};

}  // namespace tessel
