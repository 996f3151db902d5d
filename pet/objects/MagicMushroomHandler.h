#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace tessel {

class PlayerFacade;

// On a magic food: when it is eaten it shrinks away, and after a while the user's rabbits take on
// a temporary look for everyone to see.
class MagicMushroomHandler : public platform::Behaviour {
public:
    static constexpr float kEatenScale = 0.2f;
    static constexpr float kShortestShrinkSeconds = 0.5f;

    platform::Ref<PlayerFacade> myPlayerFacade;

    // Bound to the moment the food is eaten; the look changes afterTime seconds later.
    void ChangeRabbitAfterDestroy(float afterTime);

private:
    platform::Routine ChangeRabbitsAfter(float afterTime);
    PlayerFacade* MyPlayerFacade();
};

}  // namespace tessel
